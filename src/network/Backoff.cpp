/*
 * Computes retry pauses from a per-object failure count and a random source shared by the whole
 * process.
 */
#include "network/Backoff.h"

#include <QRandomGenerator>

#include <algorithm>

namespace felt {

namespace {
std::function<double()>& randomSource()
{
    static std::function<double()> f;
    return f;
}
} // namespace

void Backoff::setRandom(std::function<double()> unit)
{
    randomSource() = std::move(unit);
}

int Backoff::nextDelayMs(int firstMs, int capMs)
{
    capMs = std::min(capMs, m_capMs);
    double pause = std::max(1, firstMs);
    // With 3 failures, 1000 first and a cap of 5000, this reaches 8000, is cut to 5000, and a
    // random 0.5 makes it 4500.
    for (int i = 0; i < m_failures && pause < capMs; ++i)
        pause *= 2;
    pause = std::min<double>(pause, capMs);
    if (m_failures < 64)
        ++m_failures;
    const double u = randomSource() ? randomSource()() : QRandomGenerator::global()->generateDouble();
    return std::max(1, int(pause * (1.0 - JITTER * std::clamp(u, 0.0, 1.0))));
}

} // namespace felt
