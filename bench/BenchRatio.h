#pragma once

// A console reporter that also prints, once every benchmark has run, how each
// measured benchmark compares to a baseline measured in the same run:
//   ratio <name> / <baseline> = <time of name / time of baseline>
// and remembers whether any benchmark failed, so main can return non-zero.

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
        // Several baselines whose times add up (inflate alone plus the decode).
        std::vector<std::string> plus;
        std::string goal; // shown beside the ratio, e.g. "<= 1.5"
    };

    explicit RatioReporter(std::vector<Ratio> ratios)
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
            if (r.run_type != Run::RT_Iteration)
                continue;
            m_ns[r.benchmark_name()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& q : m_ratios) {
            const auto n = m_ns.find(q.name);
            double base = 0;
            bool all = m_ns.count(q.baseline) > 0;
            if (all)
                base = m_ns[q.baseline];
            for (const std::string& p : q.plus) {
                all = all && m_ns.count(p) > 0;
                if (all)
                    base += m_ns[p];
            }
            if (n == m_ns.end() || !all || base <= 0)
                continue;
            std::string over = q.baseline;
            for (const std::string& p : q.plus)
                over += " + " + p;
            std::printf("ratio %s / (%s) = %.3f%s%s\n", q.name.c_str(), over.c_str(), n->second / base,
                        q.goal.empty() ? "" : "   goal ", q.goal.c_str());
        }
        std::fflush(stdout);
    }

    bool failed() const { return m_failed; }
    double ns(const std::string& name) const
    {
        const auto it = m_ns.find(name);
        return it == m_ns.end() ? 0 : it->second;
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_ns;
    bool m_failed = false;
};

} // namespace felt::bench
