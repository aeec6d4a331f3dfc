#pragma once

#include <QStringList>

namespace felt::test {

// The made-up players of the dev rooms' history, and a small repeatable
// generator for it: the same seed always tells the same story.
inline const QStringList& madeUpPlayers()
{
    static const QStringList names = { QStringLiteral("Marta"), QStringLiteral("Jonas"), QStringLiteral("Priya"),
        QStringLiteral("Tomas"), QStringLiteral("Ana"), QStringLiteral("Lukas"), QStringLiteral("Mei") };
    return names;
}
constexpr qint32 FIRST_MADE_UP_PLAYER = 2001; // their ids follow in the same order
// The history reaches this far back.
constexpr int HISTORY_DAYS = 21;
constexpr double DAY = 24 * 3600e3;
constexpr double HOUR = 3600e3;

struct DevDice {
    quint32 s;
    explicit DevDice(qint32 seed) : s(quint32(seed) * 2654435761u + 1) {}
    quint32 next()
    {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    int upTo(int n) { return n > 0 ? int(next() % quint32(n)) : 0; }
    // Whole chips with a half now and then.
    double chips(int lo, int hi) { return lo + upTo(hi - lo + 1) + (upTo(4) == 0 ? 0.5 : 0); }
};

} // namespace felt::test
