/*
 * Reads the number and ranking texts of the tournament forms and writes rankings back as text.
 * Number reading is layered: whole numbers go through the field reader, which treats blank text as
 * 0 and passes the rest to the room rules. The ranking parser uses the whole-number reader for
 * both sides of a pair.
 */
#include "privateRoom/TourneyRules.h"

#include "privateRoom/RoomRules.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace felt::TourneyRules {

bool readFieldNumber(const QString& text, double& value)
{
    if (text.trimmed().isEmpty()) {
        value = 0;
        return true;
    }
    return RoomRules::readNumber(text, value);
}

bool readWhole(const QString& text, int& value)
{
    double v = 0;
    if (!readFieldNumber(text, v))
        return false;
    // "12.9" gives 12 and "-0.5" gives 0. On failure the caller's value is left untouched.
    const double t = std::trunc(v);
    // Compared as doubles first: casting an out-of-range double is undefined.
    if (t < double(std::numeric_limits<qint32>::min()) || t > double(std::numeric_limits<qint32>::max()))
        return false;
    value = int(t);
    return true;
}

int secondTimeout(int actionSeconds)
{
    return std::max(actionSeconds / 4, 5);
}

RankingList parseRankingList(const QString& text)
{
    RankingList out;
    QSet<int> places;
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString piece = raw.trimmed();
        // Skipping empty pieces lets a list end in a comma, as auto-filled text does when its
        // separator is a comma.
        if (piece.isEmpty())
            continue;
        const QStringList parts = piece.split(QLatin1Char('='));
        if (parts.size() != 2) {
            // Replacing the whole result also drops the pairs gathered so far, so an error comes
            // with no entries.
            out = { QStringLiteral("PlacementPartsParseError"), piece, {} };
            return out;
        }
        int place = 0, points = 0;
        if (!readWhole(parts[0], place) || !readWhole(parts[1], points)) {
            out = { QStringLiteral("XCouldNotBeParsed"), raw, {} };
            return out;
        }
        // Places are compared after the cut, so "1=10, 1.5=5" uses place 1 twice and fails.
        if (places.contains(place)) {
            out = { QStringLiteral("PlacementUsedMoreThanOnce"), QString::number(place), {} };
            return out;
        }
        places.insert(place);
        PointsPerPlacementModel e;
        e.placement = place;
        e.points = points;
        out.entries.append(e);
    }
    return out;
}

QString autoFillRanking(int n, const QString& separator)
{
    QString out;
    // For n = 3 and ", " this gives "1=3, 2=2, 3=1, "; for n below 1 it gives an empty text.
    for (int p = 1; p <= n; ++p)
        out += QString::number(p) + QLatin1Char('=') + QString::number(n + 1 - p) + separator;
    return out;
}

QString rankingText(const QList<PointsPerPlacementModel>& entries)
{
    QStringList parts;
    for (const auto& e : entries)
        parts << e.toUIString();
    return parts.join(QStringLiteral(", "));
}

} // namespace felt::TourneyRules
