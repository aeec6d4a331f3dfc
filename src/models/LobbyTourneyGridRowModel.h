#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;
struct EntranceTypeModel;

// One sit-and-go or multi-table tournament of a lobby list.
struct LobbyTourneyGridRowModel {
    qint32 tournamentTypeID = 0;
    qint32 tournamentID = -1;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 gameTypeID = -1;
    qint32 tournamentState = 0;
    QString tournamentName;
    qint32 enrolled = 0;
    qint32 entries = 0; // re-entries included
    qint32 maxEntrants = 0;
    qint32 playersPerTable = 0;
    QList<std::shared_ptr<EntranceTypeModel>> entranceTypesAllowed;
    double startDateTime = 0; // ms since 1970 UTC
    QString IP_Port;          // the connection that delivered the row
    QList<qint32> iconKeys;
    quint32 labelColor = 0; // RGB of the name
    double gold = 0;
    bool isRanked = false;

    QString enrolledText;
    QString gameTypeString;
    QString tournamentStateString;
    QString entranceTypesString;
    QString gameStructureString;
    QString gameStructureSmallerString;
    QString mttEnrolledEntriesString;

    void doEnrolledText();
    void doGameTypeText();
    void doTournamentStateText();
    void doEntranceTypesString();
    void doGameStructureString();
    void doMTTEnrolledEntriesText();
    // All texts again, in the current language.
    void updateText();

    // The least bytes one row takes (empty name, no options, no icons).
    static constexpr qsizetype MIN_BYTES = 6 * 4 + 4 + 4 * 4 + 4 + 8 + 4 + 4 + 8 + 4;
    // One row as the lists carry it; the address key is the receiving connection's.
    static std::shared_ptr<LobbyTourneyGridRowModel> parse(const QString& IP_Port, WireReader& r);
};

} // namespace felt
