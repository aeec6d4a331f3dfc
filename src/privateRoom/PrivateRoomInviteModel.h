/*
 * Declares the records around inviting players to a room: the invitation, its combination with a
 * room, a code's owner, earlier invitees and search requests. Each type has a static parse that
 * takes a reader and returns a new shared object. The MIN_WIRE_BYTES constants state the least
 * bytes a record takes and must change together with the reads in parse.
 */
#pragma once

#include "wire/WireReader.h"
#include "privateRoom/PrivateRoomModel.h"

#include <QString>

#include <memory>

namespace felt {

// One invitation to a room.
struct PrivateRoomInviteModel {
    // Four ids and two nicknames make the 6 INTs, since a text counts as a single INT at its
    // shortest; the four dates are the DOUBLEs.
    static constexpr qsizetype MIN_WIRE_BYTES = 6 * WireReader::INT + 4 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 roomID = 0;
    qint32 senderPlayerID = 0;
    qint32 receiverPlayerID = 0;
    double dateSent = 0;
    double dateOpened = 0;
    double dateDeleted = 0;
    double dateAccepted = 0;
    QString senderNickname;
    QString receiverNickname;

    // Filled by parse from the dates above; empty in an object built any other way.
    QString dateSentString;
    QString dateOpenedString;
    QString dateDeletedString;
    QString dateAcceptedString;

    static std::shared_ptr<PrivateRoomInviteModel> parse(WireReader& r);
};

// An invitation with its room.
struct PrivateRoomInviteWRoomModel {
    // The sum of both parts, because the record is the two put one after the other with nothing
    // between.
    static constexpr qsizetype MIN_WIRE_BYTES = PrivateRoomInviteModel::MIN_WIRE_BYTES + PrivateRoomModel::MIN_WIRE_BYTES;

    std::shared_ptr<PrivateRoomInviteModel> inviteModel;
    std::shared_ptr<PrivateRoomModel> privateRoomModel;

    static std::shared_ptr<PrivateRoomInviteWRoomModel> parse(WireReader& r)
    {
        auto m = std::make_shared<PrivateRoomInviteWRoomModel>();
        // The invitation has to be read first, as the room starts where it ends. Both pointers are
        // set once parse returns.
        m->inviteModel = PrivateRoomInviteModel::parse(r);
        m->privateRoomModel = PrivateRoomModel::parse(r);
        return m;
    }
};

// The owner of an invite code.
struct PlayerInfoModel {
    // One id and five texts, each counted at its shortest.
    static constexpr qsizetype MIN_WIRE_BYTES = 6 * WireReader::INT;

    qint32 playerID = 0;
    QString nickname;
    QString email;
    QString firstName;
    QString lastName;
    QString avatar;

    static std::shared_ptr<PlayerInfoModel> parse(WireReader& r)
    {
        auto m = std::make_shared<PlayerInfoModel>();
        m->playerID = r.readInt();
        m->nickname = r.readString(TextKind::Name);
        // Read with the Title kind, unlike the names around it.
        m->email = r.readString(TextKind::Title);
        m->firstName = r.readString(TextKind::Name);
        m->lastName = r.readString(TextKind::Name);
        m->avatar = r.readString(TextKind::Address);
        return m;
    }
};

// A player whom the host has invited before.
struct PrivateRoomPreviouslyInvitedPlayerModel {
    // Two ids and four texts make the 6 INTs; dateSent is the one DOUBLE.
    static constexpr qsizetype MIN_WIRE_BYTES = 6 * WireReader::INT + WireReader::DOUBLE;

    qint32 playerID = 0;
    QString nickname;
    QString avatar;
    double dateSent = 0;
    QString inviteCode;
    qint32 roomID = 0;
    QString roomName;
    // Short date, formatted for every value (0 gives the epoch).
    QString dateSentString;

    static std::shared_ptr<PrivateRoomPreviouslyInvitedPlayerModel> parse(WireReader& r);
};

// A request to join, raised by a player who found the room through search.
struct PrivateRoomInviteFromSearchModel {
    static constexpr qsizetype MIN_WIRE_BYTES = 5 * WireReader::INT + 4 * WireReader::DOUBLE;

    qint32 id = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playerID = 0;
    double dateSent = 0;
    double dateAccepted = 0;
    double dateDenied = 0;
    double dateCanceled = 0;
    QString nickname;

    static std::shared_ptr<PrivateRoomInviteFromSearchModel> parse(WireReader& r);
};

} // namespace felt
