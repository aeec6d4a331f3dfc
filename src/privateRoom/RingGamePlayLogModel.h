/*
 * Holds a ring-game session as sent, plus the values parse works out from it.
 */
#pragma once

#include "wire/WireReader.h"

#include <QString>

#include <memory>

namespace felt {

// One session of one player at one ring-game table.
struct RingGamePlayLogModel {
    // Eleven ints and four doubles, which covers id to handsWonRiver. RakeDetailPlayerModel hands
    // this size to readList, so it must change together with the reads in parse.
    static constexpr qsizetype MIN_WIRE_BYTES = 11 * WireReader::INT + 4 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 playerID = 0;
    qint32 sessionID = 0;
    double startAmount = 0;
    double endAmount = 0;
    double dateTime_started = 0;
    double dateTime_ended = 0;
    qint32 gameTypeID = 0;
    qint32 roomID = 0;
    qint32 numHandsPlayed = 0;
    qint32 handsWon = 0;
    qint32 handsWonPreflop = 0;
    qint32 handsWonFlop = 0;
    qint32 handsWonTurn = 0;
    qint32 handsWonRiver = 0;

    // From here on nothing is on the wire; parse fills these after its last read.
    double net = 0;
    QString gameTypeString;
    QString dateStartedString;
    QString dateEndedString;
    QString netString;
    QString sessionLengthString;

    static std::shared_ptr<RingGamePlayLogModel> parse(WireReader& r);
};

} // namespace felt
