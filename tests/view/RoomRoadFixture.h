#pragma once

// The table road's client, logged in, with a root that opens the private-room,
// league and agent screens as the running app's root does: the ground the room
// road tests stand on.
#include "view/TableRoadFixture.h"

#include "support/RoomWire.h"

#include "events/EventListener.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include <optional>

namespace felt::test {

// A request as the server reads it: the id, then whole numbers and, last, a
// text or an amount in hundredths.
inline QByteArray expected(qint32 id, std::initializer_list<qint32> ints)
{
    PayloadBuilder p(id);
    for (qint32 v : ints)
        p.i32(v);
    return p.payload();
}
inline QByteArray expected(qint32 id, std::initializer_list<qint32> ints, const QString& text)
{
    PayloadBuilder p(id);
    for (qint32 v : ints)
        p.i32(v);
    return p.str(text).payload();
}
inline QByteArray expected(qint32 id, std::initializer_list<qint32> ints, std::optional<double> hundredths)
{
    PayloadBuilder p(id);
    for (qint32 v : ints)
        p.i32(v);
    if (hundredths)
        p.f64(*hundredths);
    return p.payload();
}

class RoomRoadTest : public TableRoadTest {
protected:
    void SetUp() override
    {
        TableRoadTest::SetUp();
        if (HasFatalFailure())
            return;
        connection->isLoggedIn = true;
        bindPrivateRoomOpeners(root);
        LobbyEventDispatcher::addListener(&root);
    }
    void TearDown() override
    {
        LobbyEventDispatcher::removeListener(&root);
        TableRoadTest::TearDown();
    }

    // A room as this server describes it.
    WireRoom room(qint32 type, qint32 id, const QString& name) const
    {
        WireRoom r;
        r.roomTypeID = type;
        r.roomID = id;
        r.roomName = name;
        r.ipPort = server.addressKey();
        return r;
    }
    // The room's lobby, opened by the server's lobby reply as the root does;
    // null if that room's lobby doesn't come to the front.
    PRLobbyScreen* openRoomLobby(const WireRoom& r, qint32 roleID, qint32 numPlayers, double chips)
    {
        server.sendPayload(0, viewLobbyPayload(r, roleID, numPlayers, chips));
        PRLobbyScreen* lobby = nullptr;
        if (!waitFor([&] {
                lobby = current<PRLobbyScreen>();
                return lobby && lobby->roomID() == r.roomID;
            }))
            return nullptr;
        return lobby;
    }

    EventListener root;
};

} // namespace felt::test
