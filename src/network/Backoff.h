#pragma once

#include <functional>

namespace felt {

// Pauses between attempts at something that keeps failing: doubling from the
// first pause up to a cap, each shortened by up to a fifth at random so that
// many clients cut off together don't come back in step. A success resets it.
class Backoff {
public:
    static constexpr double JITTER = 0.2;

    explicit Backoff(int capMs)
        : m_capMs(capMs)
    {
    }

    // The pause before the next attempt, for a series that starts at firstMs;
    // counts one more failure.
    int nextDelayMs(int firstMs) { return nextDelayMs(firstMs, m_capMs); }
    // The same with a lower cap for this pause (still counted as one more failure).
    int nextDelayMs(int firstMs, int capMs);
    void reset() { m_failures = 0; }
    int failures() const { return m_failures; }
    int capMs() const { return m_capMs; }

    // A source of numbers in [0, 1); an empty function returns to the system's.
    static void setRandom(std::function<double()> unit);

private:
    int m_capMs;
    int m_failures = 0;
};

} // namespace felt
