/*
 * Builds the standard blind levels as text and keeps a form's rows in that same text form. Entries
 * are written by buildOriginal or entryText and read back by readEntry, so the three must agree on
 * the format, and no entry may contain a comma, because commas separate entries. Edits have no
 * effect until open has run; after that they trim the rows or regenerate them, and toLevels turns
 * the rows back into numbers for sending.
 */
#include "privateRoom/BlindSchedule.h"

#include "privateRoom/TourneyRules.h"
#include "util/Utils.h"

#include <QStringList>

#include <cmath>

namespace felt {

namespace {
QString buildOriginal()
{
    static const int smallBlinds[BlindSchedule::LEVELS] = { 10, 15, 20, 25, 30, 40, 50, 60, 75, 100, 125, 150, 200,
        250, 300, 400, 500, 600, 700, 800, 1000, 1250, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000, 8000,
        9000, 10000, 12000, 14000, 16000, 18000, 20000, 22500, 25000, 27500, 30000, 35000, 40000, 45000, 50000,
        60000, 70000, 80000, 90000, 100000, 120000, 140000, 160000, 180000, 200000, 225000, 250000, 275000,
        300000, 325000, 350000, 400000, 450000, 500000, 600000, 700000, 800000, 900000, 1000000 };
    QStringList entries;
    for (int i = 0; i < BlindSchedule::LEVELS; ++i) {
        const int sb = smallBlinds[i];
        // Index 9 gives 100/200 with ante 20; index 57 would give 45000 for its big blind of
        // 450000 but is held at 0.
        const int bb = 2 * sb;
        // No ante on the first nine levels, nor on level 58.
        const int ante = (i < 9 || i == 57) ? 0 : bb / 10;
        entries << QStringLiteral("%1/%2 +%3 300").arg(sb).arg(bb).arg(ante);
    }
    return entries.join(QStringLiteral(", "));
}

QString entryText(const BlindLevelHelperModel& l, double seconds)
{
    return Utils::numberText(l.smallBlind) + QLatin1Char('/') + Utils::numberText(l.bigBlind) + QStringLiteral(" +")
        + Utils::numberText(l.ante) + QLatin1Char(' ') + Utils::numberText(seconds);
}
} // namespace

const QString BlindSchedule::BLINDS_LEVELS_ORGINAL = buildOriginal();

BlindsScheduleLevelHelperModel BlindsScheduleLevelHelperModel::convert(const BlindLevelHelperModel& level)
{
    BlindsScheduleLevelHelperModel row;
    // The row shows the number the template carries, which need not be its position; toLevels
    // numbers by position instead.
    row.levelNum = level.level;
    row.entryString = entryText(level, level.seconds);
    return row;
}

std::optional<BlindLevelHelperModel> BlindSchedule::readEntry(const QString& entry)
{
    QString t = entry.trimmed();
    t.replace(QLatin1Char(' '), QLatin1Char('+'));
    t.replace(QLatin1Char('/'), QLatin1Char('+'));
    // "100/200 +20 300" becomes "100+200++20+300". The space and the plus before the ante leave an
    // empty piece at index 2, which is why the numbers sit at 0, 1, 3 and 4 and five pieces are
    // needed.
    const QStringList p = t.split(QLatin1Char('+'));
    if (p.size() < 5)
        return std::nullopt;
    double v[4];
    const int at[4] = { 0, 1, 3, 4 };
    for (int i = 0; i < 4; ++i)
        if (!TourneyRules::readFieldNumber(p[at[i]], v[i]))
            return std::nullopt;
    // The level stays 0 here, since the text does not carry it; toLevels fills it in.
    BlindLevelHelperModel l;
    l.smallBlind = v[0];
    l.bigBlind = v[1];
    l.ante = v[2];
    l.seconds = v[3];
    return l;
}

QList<BlindsScheduleLevelHelperModel> BlindSchedule::generate(int count, int seconds)
{
    QList<BlindsScheduleLevelHelperModel> rows;
    const QStringList entries = BLINDS_LEVELS_ORGINAL.split(QLatin1Char(','));
    for (int i = 0; i < entries.size() && i < count; ++i) {
        const auto l = readEntry(entries[i]);
        if (!l)
            continue;
        rows.append(BlindsScheduleLevelHelperModel(i, entryText(*l, seconds)));
    }
    return rows;
}

void BlindSchedule::parseBlindsLevels(int count, int seconds)
{
    // Remembered so that a later rise in the level count rebuilds with the same seconds.
    m_secondsExisting = seconds;
    m_rows = generate(count, seconds);
}

void BlindSchedule::open()
{
    parseBlindsLevels(BLINDS_LEVEL_INITIAL_NUM, 300);
    m_open = true;
}

bool BlindSchedule::levelCountEdited(const QString& text)
{
    if (!m_open)
        return false;
    int n = 0;
    if (!TourneyRules::readWhole(text, n) || n < 1 || n > LEVELS)
        return false;
    // Fewer levels just cut the tail, so a loaded template keeps its remaining rows. More levels
    // rebuild every row from the built-in list: going from 10 to 12 replaces the first 10 as well.
    // An equal count changes nothing yet still answers true.
    if (m_rows.size() > n)
        m_rows.resize(n);
    else if (m_rows.size() < n)
        parseBlindsLevels(n, m_secondsExisting);
    return true;
}

bool BlindSchedule::secondsEdited(const QString& levelCountText, const QString& secondsText)
{
    if (!m_open)
        return false;
    int n = 0;
    if (!TourneyRules::readWhole(levelCountText, n) || n < 1 || n > LEVELS)
        return false;
    int s = 0;
    // A seconds text that is no whole number in 32 bits reads 0, as an empty one does.
    if (!TourneyRules::readWhole(secondsText, s))
        s = 0;
    // Unchanged seconds leave the rows alone, including those of a loaded template; any other
    // value rebuilds them all from the built-in levels.
    if (s == m_secondsExisting)
        return false;
    parseBlindsLevels(n, s);
    return true;
}

void BlindSchedule::loadTemplate(const QList<BlindLevelHelperModel>& levels)
{
    m_rows.clear();
    for (const BlindLevelHelperModel& l : levels)
        m_rows.append(BlindsScheduleLevelHelperModel::convert(l));
}

QList<BlindLevelHelperModel> BlindSchedule::toLevels() const
{
    QString joined;
    for (const auto& r : m_rows)
        joined += r.entryString + QLatin1Char(',');
    QList<BlindLevelHelperModel> out;
    for (const QString& piece : joined.split(QLatin1Char(','))) {
        const QString p = piece.trimmed();
        if (p.isEmpty())
            continue;
        auto l = readEntry(p);
        if (!l) {
            // Rows are always written by the schedule itself; one that does not read
            // would go out as zeros, so it is left out instead.
            continue;
        }
        // Counted from the levels kept so far, so a skipped row leaves no gap in the numbering.
        l->level = qint32(out.size() + 1);
        out.append(*l);
    }
    return out;
}

} // namespace felt
