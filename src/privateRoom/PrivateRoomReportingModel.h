/*
 * Declares the summary of a room and the line of the rake report, with the nested records the
 * summary is made of. PrivateRoomReportingModel holds lists of shared jackpot, ring-game,
 * tournament and payout records, and jackpots and tournaments hold lists of their winners in turn.
 * The texts beside the raw values are filled in by parse and stay empty in a default-built object.
 */
#pragma once

#include "wire/WireReader.h"
#include "privateRoom/LeagueModels.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// One winner of a jackpot; only the nickname goes into winnersString.
struct BBJWinner {
    static constexpr qsizetype MIN_WIRE_BYTES = 2 * WireReader::INT;

    qint32 playerID = 0;
    QString nickname;

    static std::shared_ptr<BBJWinner> parse(WireReader& r)
    {
        auto m = std::make_shared<BBJWinner>();
        m->playerID = r.readInt();
        m->nickname = r.readString(TextKind::Name);
        return m;
    }
};

// One jackpot of the room in its summary.
struct BBJListModel {
    // The id, the name and the count of winners are the 3 INTs, so a jackpot without winners still
    // has its count.
    static constexpr qsizetype MIN_WIRE_BYTES = 3 * WireReader::INT + WireReader::DOUBLE;

    qint32 id = 0;
    double amount = 0;
    QString name;
    QList<std::shared_ptr<BBJWinner>> winners;
    QString amountString;
    // Nicknames joined by ", ", or the text of "None".
    QString winnersString;

    static std::shared_ptr<BBJListModel> parse(WireReader& r);
};

// Ring-game activity of one game type.
struct RingGameListModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 2 * WireReader::INT;

    qint32 gameTypeID = 0;
    qint32 numHandsPlayed = 0;
    QString gameTypeString;
    // The full structure text here (the tournament rows hold the short code).
    QString gameStructureString;
    // The same short form that TourneyListModel keeps as gameStructureString.
    QString gameStructureSmallerString;

    static std::shared_ptr<RingGameListModel> parse(WireReader& r);
};

// One winner of a tournament. Its layout equals BBJWinner's, but as a type of its own it keeps the
// two kinds of winner list from being mixed.
struct TourneyWinner {
    static constexpr qsizetype MIN_WIRE_BYTES = 2 * WireReader::INT;

    qint32 playerID = 0;
    QString nickname;

    static std::shared_ptr<TourneyWinner> parse(WireReader& r)
    {
        auto m = std::make_shared<TourneyWinner>();
        m->playerID = r.readInt();
        m->nickname = r.readString(TextKind::Name);
        return m;
    }
};

// One tournament of the room in its summary.
struct TourneyListModel {
    // Three ids, the name, the winner count, the state and the ranked flag make the 7 INTs.
    static constexpr qsizetype MIN_WIRE_BYTES = 7 * WireReader::INT;

    qint32 id = 0;
    qint32 tournamentTypeID = 0;
    qint32 gameTypeID = 0;
    QString name;
    QList<std::shared_ptr<TourneyWinner>> winners;
    qint32 tournamentState = 0;
    bool isRanked = false;

    QString winnersString;
    QString tournamentTypeString;
    // The short structure code.
    QString gameStructureString;
    QString tournamentStateString;

    static std::shared_ptr<TourneyListModel> parse(WireReader& r);
};

// The summary of one room.
struct PrivateRoomReportingModel {
    // The 7 INTs are the room id, the host flag, the player count and one count for each of the
    // four lists; the 3 DOUBLEs are the two chip totals and the rake.
    static constexpr qsizetype MIN_WIRE_BYTES = 7 * WireReader::INT + 3 * WireReader::DOUBLE;

    qint32 privateRoomID = 0;
    bool isHost = false;
    qint32 players = 0;
    double chipsAdded = 0;
    double chipsRemaining = 0;
    double rakeEarned = 0;
    QString chipsAddedString;
    QString chipsRemainingString;
    QString rakeEarnedString;
    QList<std::shared_ptr<BBJListModel>> bbjs;
    QList<std::shared_ptr<RingGameListModel>> ringGameStats;
    QList<std::shared_ptr<TourneyListModel>> tourneyStats;
    QList<std::shared_ptr<LeaguePayoutModel>> payoutList;

    static std::shared_ptr<PrivateRoomReportingModel> parse(WireReader& r);
};

// One line of the rake report.
struct RakeDayLogModel {
    // A line has no text or list on the wire, so this is its full size and not just the least.
    static constexpr qsizetype MIN_WIRE_BYTES = 2 * WireReader::INT + WireReader::DOUBLE;

    qint32 gameTypeID = 0;
    qint32 tournamentTypeID = 0;
    double rake = 0;
    QString gameTypeString;
    QString tournamentTypeString;

    static std::shared_ptr<RakeDayLogModel> parse(WireReader& r);
};

} // namespace felt
