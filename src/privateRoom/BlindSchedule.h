#pragma once

#include "privateRoom/BlindLevelHelperModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace felt {

// One row of a tournament form's blind page: the level shown and its entry text,
// "100/200 +20 300" (small blind, big blind, ante, seconds).
struct BlindsScheduleLevelHelperModel {
    BlindsScheduleLevelHelperModel() = default;
    // index is 0-based; the row shows index + 1.
    BlindsScheduleLevelHelperModel(int index, QString entry)
        : levelNum(index + 1)
        , entryString(std::move(entry))
    {
    }
    static BlindsScheduleLevelHelperModel convert(const BlindLevelHelperModel& level);

    int levelNum = 0;
    QString entryString;
    bool operator==(const BlindsScheduleLevelHelperModel&) const = default;
};

// The blind schedule both tournament forms carry: the 71 built-in levels, the rows
// the host sees and the edits of the level count and the seconds.
class BlindSchedule {
public:
    static const QString BLINDS_LEVELS_ORGINAL;
    static constexpr int BLINDS_LEVEL_INITIAL_NUM = 25;
    static constexpr int LEVELS = 71;

    // Small blind, big blind, ante and seconds of one entry; none when a piece is no number.
    static std::optional<BlindLevelHelperModel> readEntry(const QString& entry);
    // The first `count` built-in levels (all when more) with their seconds replaced.
    static QList<BlindsScheduleLevelHelperModel> generate(int count, int seconds);

    // The rows of a newly opened form: 25 of the built-in levels at 300 seconds.
    void open();
    bool isOpen() const { return m_open; }
    // A change of the level-count text; true when the rows changed or the list
    // should scroll to its end.
    bool levelCountEdited(const QString& text);
    // A change of the seconds text, with the level-count text as it stands.
    bool secondsEdited(const QString& levelCountText, const QString& secondsText);
    // A loaded template's levels replace every row; the two fields stay.
    void loadTemplate(const QList<BlindLevelHelperModel>& levels);
    // The rows as the messages carry them, numbered by position.
    QList<BlindLevelHelperModel> toLevels() const;

    const QList<BlindsScheduleLevelHelperModel>& rows() const { return m_rows; }
    int secondsExisting() const { return m_secondsExisting; }

private:
    void parseBlindsLevels(int count, int seconds);
    bool m_open = false;
    int m_secondsExisting = 300;
    QList<BlindsScheduleLevelHelperModel> m_rows;
};

} // namespace felt
