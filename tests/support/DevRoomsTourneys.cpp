#include "DevRoomsTourneys.h"

#include "RoomWire.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"
#include "wire/WireReader.h"

#include <QDateTime>

#include <algorithm>

namespace felt::test {

namespace {
using G = GameConstants;

qsizetype at(const QByteArray& payload, const WireReader& in) { return payload.size() - in.remaining(); }

void skipList(WireReader& in, int intsPer, int doublesPer)
{
    const qint32 n = in.readCount(intsPer * 4 + doublesPer * 8, 0); // skipped: nothing is kept
    for (qint32 i = 0; i < n; ++i) {
        for (int k = 0; k < intsPer; ++k)
            in.readInt();
        for (int k = 0; k < doublesPer; ++k)
            in.readDouble();
    }
}
} // namespace

DevRoomsTourneys::DevRoomsTourneys(int serverId, Send send, IsHostOf isHostOf)
    : m_send(std::move(send))
    , m_isHostOf(std::move(isHostOf))
    , m_nextID(serverId * 1000 + 700)
{
    // One saved template of each kind, so the template lists show something.
    PayloadBuilder sng(0);
    sng.i32(G::SIT_N_GO_HOLDEM_NO_LIMIT).i32(6).i32(6).money(5).money(0.5).f64(1500).i32(20).i32(5).boolean(true);
    sng.str(QStringLiteral("Friday Turbo")).str(QStringLiteral("Six seats, fast blinds"));
    sng.i32(2).i32(1).f64(65).i32(2).f64(35);
    sng.i32(3);
    for (int i = 0; i < 3; ++i)
        sng.i32(i + 1).f64(10.0 * (i + 1)).f64(20.0 * (i + 1)).f64(0).f64(180);
    sng.boolean(false).i32(0).i32(0).money(0).boolean(false).str(QStringLiteral("Friday Turbo")).boolean(false);
    m_templates.append({ m_nextID++, 2, true, QStringLiteral("Friday Turbo"), sng.payload().mid(4) });
}

int DevRoomsTourneys::count(qint32 roomTypeID, qint32 roomID, bool isSNG) const
{
    int n = 0;
    for (const Created& t : m_created)
        n += t.roomTypeID == roomTypeID && t.roomID == roomID && t.isSNG == isSNG;
    return n;
}

void DevRoomsTourneys::writeRows(PayloadBuilder& p, qint32 roomTypeID, qint32 roomID, bool isSNG) const
{
    for (const Created& t : m_created)
        if (t.roomTypeID == roomTypeID && t.roomID == roomID && t.isSNG == isSNG)
            writeTourneyRow(p, roomTypeID, roomID, isSNG ? G::T_TYPE____SNG__STANDARD : G::T_TYPE____MTT__STANDARD, t.tournamentID, t.gameTypeID,
                G::REGISTERING, t.name, 0, t.maxPlayers, t.start);
}

void DevRoomsTourneys::seedEntrants(qint32 roomTypeID, qint32 roomID, qint32 tournamentID, const QStringList& nicknames)
{
    m_seeded.append({ roomTypeID, roomID, tournamentID, nicknames });
}

void DevRoomsTourneys::sendList(int c, qint32 roomTypeID, qint32 roomID, bool isSNG) const
{
    PayloadBuilder p(Move::s_pushT_List);
    p.i32(roomTypeID).i32(roomID).boolean(isSNG).i32(count(roomTypeID, roomID, isSNG));
    writeRows(p, roomTypeID, roomID, isSNG);
    m_send(c, p.compressedPayload());
}

bool DevRoomsTourneys::handle(int c, const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return false;
    const qint32 id = f.messageId();
    WireReader in(f.payload);
    in.readInt();
    switch (id) {
    case Move::c_privateRooms_create_sng_query:
    case Move::c_privateRooms_create_mtt_query: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        PayloadBuilder p(id == Move::c_privateRooms_create_sng_query ? Move::s_privateRooms_create_sng_query
                                                                     : Move::s_privateRooms_create_mtt_query);
        p.i32(type).i32(roomID).boolean(true).boolean(false);
        p.boolean(false).f64(0).f64(0).f64(0); // no shutdown scheduled
        m_send(c, p.payload());
        return true;
    }
    case Move::c_privateRooms_create_SNG_createX_2:
    case Move::c_privateRooms_create_template_SNG_2:
    case Move::c_privateRooms_create_MTT_createX_3:
    case Move::c_privateRooms_create_template_MTT_3:
        return create(c, id, f.payload);
    case Move::c_privateroom_template_getAll: {
        in.readInt();
        const qint32 type = in.readInt();
        const bool isSNG = in.readBool();
        QList<const Template*> mine;
        for (const Template& t : m_templates)
            if (t.roomTypeID == type && t.isSNG == isSNG)
                mine.append(&t);
        PayloadBuilder p(Move::s_privateroom_template_getAll);
        p.i32(qint32(mine.size()));
        for (const Template* t : mine)
            p.i32(t->tournamentID).i32(t->roomTypeID).str(t->name);
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_privateRooms_template_get: {
        in.readInt();
        in.readInt();
        const qint32 tid = in.readInt();
        for (const Template& t : m_templates)
            if (t.tournamentID == tid) {
                PayloadBuilder p(t.isSNG ? Move::s_privateRooms_template_get_SNG : Move::s_privateRooms_template_get_MTT);
                p.i32(t.tournamentID).i32(t.roomTypeID).raw(t.reply);
                m_send(c, p.compressedPayload());
            }
        return true;
    }
    case Move::c_t_lobby_viewSitnGoGridBuddy: {
        // The long press on a room's sit-and-go: its entrants (none yet for one just created).
        in.readInt();
        const qint32 tid = in.readInt();
        PayloadBuilder p(Move::s_t_lobby_viewSitnGoGridBuddy);
        for (const Seeded& t : m_seeded) {
            if (t.tournamentID != tid)
                continue;
            p.i32(tid).i32(t.roomTypeID).i32(t.roomID).i32(G::SIT_N_GO_HOLDEM_NO_LIMIT).i32(qint32(t.nicknames.size()));
            for (int i = 0; i < t.nicknames.size(); ++i)
                p.i32(tid * 10 + i).i32(2001 + i).str(t.nicknames[i]).i32(0).i32(0).f64(0).boolean(true);
            m_send(c, p.compressedPayload());
            return true;
        }
        for (const Created& t : m_created) {
            if (t.tournamentID != tid || !t.isSNG)
                continue;
            p.i32(tid).i32(t.roomTypeID).i32(t.roomID).i32(t.gameTypeID).i32(0);
            m_send(c, p.compressedPayload());
            return true;
        }
        return false;
    }
    case Move::c_privateRoom_shutdown_SNG:
    case Move::c_privateRoom_shutdown_MTT:
        return shutDown(c, id == Move::c_privateRoom_shutdown_SNG, in);
    case Move::c_privateRooms_template_delete: {
        in.readInt();
        in.readInt();
        const qint32 tid = in.readInt();
        m_templates.removeIf([tid](const Template& t) { return t.tournamentID == tid; });
        m_send(c, PayloadBuilder(Move::s_privateRooms_template_delete).payload());
        return true;
    }
    default: return false;
    }
}

// The host's delete from a long press: the game leaves the room's list.
bool DevRoomsTourneys::shutDown(int c, bool isSNG, WireReader& in)
{
    in.readInt();
    const qint32 type = in.readInt();
    const qint32 roomID = in.readInt();
    const qint32 tid = in.readInt();
    const auto dialog = [&](qint32 code) { m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(code).payload()); };
    if (!m_isHostOf(type, roomID)) {
        dialog(LobbyDialogMessage::pr____notHost);
        return true;
    }
    qint32 gameTypeID = 0;
    for (qsizetype i = 0; i < m_created.size() && !gameTypeID; ++i) {
        const Created& t = m_created[i];
        if (t.tournamentID == tid && t.roomTypeID == type && t.roomID == roomID && t.isSNG == isSNG) {
            gameTypeID = t.gameTypeID;
            m_created.removeAt(i);
        }
    }
    for (qsizetype i = 0; i < m_seeded.size() && !gameTypeID && isSNG; ++i) {
        const Seeded& t = m_seeded[i];
        if (t.tournamentID == tid && t.roomTypeID == type && t.roomID == roomID && seededShutDown
            && seededShutDown(type, roomID, tid)) {
            gameTypeID = G::SIT_N_GO_HOLDEM_NO_LIMIT;
            m_seeded.removeAt(i);
        }
    }
    if (!gameTypeID) {
        dialog(LobbyDialogMessage::pr____gameShuttingDown_Fail_gameNotFound);
        return true;
    }
    dialog(LobbyDialogMessage::pr____successGameShuttingDown);
    m_send(c, PayloadBuilder(Move::s_pushT_Remove).i32(type).i32(roomID).i32(gameTypeID).i32(tid).payload());
    return true;
}

bool DevRoomsTourneys::create(int c, qint32 id, const QByteArray& payload)
{
    const bool isSNG = id == Move::c_privateRooms_create_SNG_createX_2 || id == Move::c_privateRooms_create_template_SNG_2;
    const bool isTemplate = id == Move::c_privateRooms_create_template_SNG_2 || id == Move::c_privateRooms_create_template_MTT_3;
    WireReader in(payload);
    in.readInt();
    in.readInt();
    Created t;
    t.isSNG = isSNG;
    t.roomTypeID = in.readInt();
    t.roomID = in.readInt();
    if (!m_isHostOf(t.roomTypeID, t.roomID)) {
        m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::pr____notHost).payload());
        return true;
    }
    const qsizetype bodyStart = at(payload, in);
    t.gameTypeID = in.readInt();
    if (isSNG) {
        t.maxPlayers = in.readInt();
        in.readInt();
    } else {
        in.readInt();
        const bool isMax = in.readBool();
        const qint32 max = in.readInt();
        t.maxPlayers = isMax ? max : 1000;
        in.readInt();
    }
    in.readDouble();
    in.readDouble();
    in.readDouble();
    in.readInt();
    in.readInt();
    in.readBool();
    t.name = in.readString();
    in.readString();
    skipList(in, 1, 1);
    skipList(in, 1, 4);
    QByteArray reply;
    QString templateName;
    if (isSNG) {
        // A sit-and-go template reads back as its save request after the room.
        reply = payload.mid(bodyStart);
        in.readBool();
        in.readInt();
        skipList(in, 2, 0);
        in.readDouble();
        in.readBool();
    } else {
        const qsizetype headEnd = at(payload, in);
        PayloadBuilder tail(0);
        tail.boolean(in.readBool()); // guarantee
        tail.f64(in.readDouble());
        t.start = double(QDateTime::currentMSecsSinceEpoch()) + in.readDouble();
        tail.boolean(in.readBool()); // time bank
        tail.f64(in.readDouble());
        tail.boolean(in.readBool()); // breaks
        tail.i32(in.readInt());
        tail.i32(in.readInt());
        const qsizetype leagueStart = at(payload, in);
        in.readBool();
        in.readInt();
        skipList(in, 2, 0);
        in.readDouble();
        in.readBool();
        const qsizetype leagueEnd = at(payload, in);
        reply = payload.mid(bodyStart, headEnd - bodyStart) + payload.mid(leagueStart, leagueEnd - leagueStart);
        if (isTemplate)
            templateName = in.readString();
        else
            in.readInt();
        PayloadBuilder name(0);
        name.str(templateName);
        reply += name.payload().mid(4) + tail.payload().mid(4) + payload.mid(at(payload, in));
    }
    if (isTemplate) {
        if (isSNG)
            templateName = in.readString();
        m_templates.append({ m_nextID++, t.roomTypeID, isSNG, templateName, reply });
        m_send(c, PayloadBuilder(isSNG ? Move::s_privateRooms_create_template_SNG_success
                                        : Move::s_privateRooms_create_template_MTT_success)
                      .i32(t.roomTypeID).i32(t.roomID).payload());
        return true;
    }
    const qint32 copies = isSNG ? std::clamp(in.readInt(), 1, 10) : 1;
    for (qint32 i = 0; i < copies; ++i) {
        Created one = t;
        one.tournamentID = m_nextID++;
        m_created.append(one);
    }
    m_send(c, PayloadBuilder(isSNG ? Move::s_privateRooms_create_SNG_success : Move::s_privateRooms_create_MTT_success)
                  .i32(t.roomTypeID).i32(t.roomID).payload());
    if (listChanged)
        listChanged(c, t.roomTypeID, t.roomID, isSNG);
    else
        sendList(c, t.roomTypeID, t.roomID, isSNG);
    return true;
}

} // namespace felt::test
