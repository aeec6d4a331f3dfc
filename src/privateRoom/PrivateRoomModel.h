#pragma once

#include "wire/WireReader.h"
#include "privateRoom/HostTaxModel.h"
#include "privateRoom/PrizeTypePerPoolModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// One private room or league as the player sees it.
struct PrivateRoomModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 9 * WireReader::INT + 8 * WireReader::DOUBLE;

    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QString roomName;
    double dateCreated = 0;
    double dateExpires = 0;
    double gold_createRoom = 0;
    double gold_joinRoom = 0;
    double gold_ringGameHand = 0;
    double gold_joinTourney = 0;
    // Key of the connection that holds the room. Only ever looked up among the
    // existing connections; no connection is opened to an address a message names.
    QString IP_PORT;
    qint32 seasonID = 0;
    bool isRenewSeason = false;
    double dateEnded = 0;
    std::shared_ptr<HostTaxModel> hostTaxModel;
    double leaguePot = 0;
    QList<std::shared_ptr<PrizeTypePerPoolModel>> leaguePayoutList;
    bool isHostPayGoldForPlayers = false;

    QString dateCreatedString;
    QString dateExpiresString;
    QString dateEndedString;
    bool isLeague = false;
    QString roomOrLeague;

    static std::shared_ptr<PrivateRoomModel> parse(WireReader& r);
};

// A row of the active rooms list: the room and the player's role in it.
struct PrivateRoomWithIsHost {
    static constexpr qsizetype MIN_WIRE_BYTES = PrivateRoomModel::MIN_WIRE_BYTES + WireReader::INT;

    std::shared_ptr<PrivateRoomModel> room;
    qint32 roleID = 0;
    QString hostOrPlayer;

    static std::shared_ptr<PrivateRoomWithIsHost> parse(WireReader& r);
};

// A row of the finished rooms list. Holds no copies: every room value is read from `room`.
struct PrivateRoomFinishedListModel {
    static constexpr qsizetype MIN_WIRE_BYTES = PrivateRoomModel::MIN_WIRE_BYTES + WireReader::INT;

    std::shared_ptr<PrivateRoomModel> room;
    qint32 roleID = 0;
    QString hostOrPlayer;

    qint32 roomID() const { return room ? room->roomID : 0; }
    QString dateCreatedString() const { return room ? room->dateCreatedString : QString(); }
    QString roomName() const { return room ? room->roomName : QString(); }
    QString roomOrLeague() const { return room ? room->roomOrLeague : QString(); }
    bool isLeague() const { return room && room->isLeague; }
    double dateEnded() const { return room ? room->dateEnded : 0; }
    QString dateEndedString() const { return room ? room->dateEndedString : QString(); }

    static std::shared_ptr<PrivateRoomFinishedListModel> parse(WireReader& r);
};

} // namespace felt
