#pragma once

// A console reporter that also prints, once every benchmark has run, how each
// measured benchmark compares to a baseline measured in the same run, on CPU
// time and on wall time:
//   ratio <name> / (<baseline>) = <on CPU time> on CPU time, <on wall time> on wall time
// With --benchmark_repetitions the medians are compared. It remembers whether
// any benchmark failed (SkipWithError), so main can return non-zero.
//
// A benchmark that times other processes (the start-up bench) has no CPU time of
// its own: it reports theirs as the counter "child_cpu_ms", which is used instead.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace felt::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string name;
        std::string baseline;
        // Several baselines whose times add up (inflate alone plus the plain reader).
        std::vector<std::string> plus;
        std::string goal; // shown beside the ratio, e.g. "<= 1.5"
    };

    explicit RatioReporter(std::vector<Ratio> ratios = {})
        : m_ratios(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred) {
                m_failed = true;
                continue;
            }
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median)
                continue;
            Times& t = m_times[r.run_name.str()];
            if (t.fromMedian && !median)
                continue;
            const double unit = benchmark::GetTimeUnitMultiplier(r.time_unit);
            t.wall = r.GetAdjustedRealTime() / unit * 1e9;
            t.cpu = r.GetAdjustedCPUTime() / unit * 1e9;
            const auto child = r.counters.find("child_cpu_ms");
            if (child != r.counters.end())
                t.cpu = child->second.value * 1e6;
            t.fromMedian = median;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& q : m_ratios) {
            const auto n = m_times.find(q.name);
            Times base;
            bool all = true;
            std::string over;
            std::vector<std::string> baselines{q.baseline};
            baselines.insert(baselines.end(), q.plus.begin(), q.plus.end());
            for (const std::string& b : baselines) {
                const auto it = m_times.find(b);
                all = all && it != m_times.end();
                if (!all)
                    break;
                base.cpu += it->second.cpu;
                base.wall += it->second.wall;
                over += (over.empty() ? "" : " + ") + b;
            }
            if (n == m_times.end() || !all || base.cpu <= 0 || base.wall <= 0)
                continue; // not run (filtered out, or failed)
            std::printf("ratio %s / (%s) = %.3f on CPU time, %.3f on wall time%s%s\n", q.name.c_str(), over.c_str(),
                        n->second.cpu / base.cpu, n->second.wall / base.wall, q.goal.empty() ? "" : "   goal ",
                        q.goal.c_str());
        }
        std::fflush(stdout);
    }

    bool failed() const { return m_failed; }
    // Nanoseconds per iteration (the median of the repetitions), 0 when not measured.
    double cpuNs(const std::string& name) const { return times(name).cpu; }
    double wallNs(const std::string& name) const { return times(name).wall; }

private:
    struct Times {
        double cpu = 0;
        double wall = 0;
        bool fromMedian = false;
    };
    Times times(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? Times() : it->second;
    }
    std::vector<Ratio> m_ratios;
    std::map<std::string, Times> m_times;
    bool m_failed = false;
};

} // namespace felt::bench
