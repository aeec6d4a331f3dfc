/*
 * Answers the cashier and host messages of the rooms: cashouts with their history and approval,
 * join requests, the member search and the gold accounts a host pays for. handle reads the message
 * id and answer picks the case, returning false with nothing sent when the account's standing in
 * the room does not allow the request. Balances and cashouts are changed through DevRoomsMembers,
 * while join requests and gold accounts are kept here.
 */
#include "DevRoomsCashier.h"
#include "DevWallets.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"

#include <QDateTime>

#include <algorithm>

namespace felt::test {

namespace {
using G = GameConstants;
// In milliseconds, the unit of now(), so the two can be subtracted.
const double HOUR = 3600e3;
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }
} // namespace

DevRoomsCashier::DevRoomsCashier(qint32 hostedRoomID, DevRoomsMembers& members, const DevAccount& account, Send send)
    : m_hosted(hostedRoomID)
    , m_members(members)
    , m_account(account)
    , m_send(std::move(send))
{
    // Only the hosted room starts with data. Any other room has no gold accounts until its host
    // adds one.
    m_joinRequests = { { 801, 2201, QStringLiteral("Lena") }, { 802, 2202, QStringLiteral("Omar") } };
    m_accounts[m_hosted] = { { 901, 2002, QStringLiteral("Jonas"), 150, 62.5 } };
}

void DevRoomsCashier::dialog(int c, qint32 code)
{
    m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(code).payload());
}

// With onlyMine unset, -1 goes in place of the player id, so the list is not tied to the dev
// account.
void DevRoomsCashier::sendCashouts(int c, qint32 messageID, qint32 roomID, bool onlyMine)
{
    m_send(c, cashoutListPayload(messageID, roomID, m_members.cashouts(), onlyMine ? m_account.playerID : -1));
}

void DevRoomsCashier::sendJoinRequests(int c, qint32 roomTypeID, qint32 roomID)
{
    // An empty list to refer to for other rooms, so the reference below binds to a list either way
    // and copies nothing.
    const QList<JoinRequest> none;
    const QList<JoinRequest>& requests = roomID == m_hosted ? m_joinRequests : none;
    PayloadBuilder p(Move::s_privateroom_searchInvite_host_viewList);
    p.i32(roomTypeID).i32(roomID).i32(qint32(requests.size()));
    // The date is worked out for each reply, so a request looks one hour old however long it has
    // waited.
    for (const JoinRequest& r : requests)
        writeJoinRequest(p, r.id, roomTypeID, roomID, r.playerID, r.nickname, now() - HOUR);
    m_send(c, p.compressedPayload());
}

// Gives -1 both for a room that is not open and for one the account is no member of, so callers
// need no separate test for either.
qint32 DevRoomsCashier::roleIn(qint32 roomID)
{
    const DevRoomsMembers::Member* me = isOpen(roomID) ? m_members.member(roomID, m_account.playerID) : nullptr;
    return me ? me->roleID : -1;
}

// The query, add and add-gold replies share this layout and differ only in messageID. Each carries
// the room's whole list, so it has to be sent after the change it reports.
void DevRoomsCashier::sendAccounts(int c, qint32 messageID, qint32 roomTypeID, qint32 roomID)
{
    const QList<GoldAccount> accounts = m_accounts.value(roomID);
    PayloadBuilder p(messageID);
    p.i32(roomID).i32(qint32(accounts.size()));
    for (const GoldAccount& a : accounts)
        writeGoldAccount(p, a.id, roomTypeID, roomID, m_account.playerID, a.playerID, a.totalAdded, a.amount, a.nickname);
    m_send(c, p.compressedPayload());
}

bool DevRoomsCashier::handle(int c, const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return false;
    // Each case in answer reads its fields before it changes a balance, request or account, so a
    // payload that ends too early leaves them as they were. New cases should keep that order.
    try {
        WireReader in(f.payload);
        const qint32 id = in.readInt();
        return answer(c, id, in);
    } catch (const DecodeError&) {
        return false;
    }
}

bool DevRoomsCashier::answer(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_privateRooms_cashout_query:
    case Move::c_privateRooms_cashout: {
        in.readInt();
        const qint32 roomID = in.readInt();
        // Any running room he is a member of, the host's own too: his chips there are what the lobby shows.
        DevRoomsMembers::Member* me = isOpen(roomID) ? m_members.member(roomID, m_account.playerID) : nullptr;
        if (!me)
            return false;
        if (id == Move::c_privateRooms_cashout_query) {
            m_send(c, PayloadBuilder(Move::s_privateRooms_cashout_query).i32(roomID).money(me ? me->amount : 0).money(0)
                .payload());
            return true;
        }
        // Amounts arrive in hundredths: 1250 on the wire is 12.5 here. The test for a positive
        // amount also stops a negative one from raising the balance.
        const double amount = in.readDouble() / 100.0;
        const bool ok = amount > 0 && fitsIn(amount, me->amount);
        if (ok) {
            // The chips leave the balance when the cashout is requested, not when it is approved,
            // so they cannot be requested twice while it waits. A member with 100 who asks for 30
            // has 70 at once, and a denial gives the 30 back.
            me->amount -= amount;
            m_members.cashouts().append({ m_nextID++, m_account.playerID, roomID, amount, now(), 0, 0, 0, m_account.nickname, 0, 0 });
        }
        // A refused cashout gets the same reply, with the balance unchanged and the result false.
        m_send(c, PayloadBuilder(Move::s_privateRooms_cashout).i32(roomID).money(me->amount).money(0).boolean(ok)
                      .money(amount).payload());
        return true;
    }
    case Move::c_privateRooms_cashout_history:
    case Move::c_privateRooms_cashout_history_host: {
        in.readInt();
        const qint32 roomID = in.readInt();
        const bool mine = id == Move::c_privateRooms_cashout_history;
        const DevRoomsMembers::Member* me = isOpen(roomID) ? m_members.member(roomID, m_account.playerID) : nullptr;
        // A member may see his own cashouts whatever his role, but the host's list is refused to a
        // plain player.
        if (!me || (!mine && me->roleID == G::ROOM_ROLE_PLAYER))
            return false;
        sendCashouts(c, mine ? Move::s_privateRooms_cashout_history : Move::s_privateRooms_cashout_history_host, roomID, mine);
        return true;
    }
    case Move::c_privateRooms_cashout_approve_deny: {
        in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 cashoutID = in.readInt();
        const bool approve = in.readInt() == 1;
        if (!isStaff(roomID))
            return false;
        for (WireCashout& w : m_members.cashouts()) {
            // A cashout is open while both dates are zero. Skipping the others keeps a repeated
            // denial from returning the chips twice.
            if (w.id != cashoutID || w.approvalDate != 0 || w.denyDate != 0)
                continue;
            (approve ? w.approvalDate : w.denyDate) = now();
            // When the player is no longer a member, the cashout is still dated but there is no
            // balance to change.
            if (DevRoomsMembers::Member* m = m_members.member(roomID, w.playerID)) {
                if (approve)
                    DevRoomsMembers::cashedOut(*m, w.amount, w.approvalDate);
                else
                    m->amount += w.amount;
            }
        }
        m_send(c, PayloadBuilder(Move::s_privateRooms_cashout_approve_deny).i32(roomID).i32(cashoutID).payload());
        return true;
    }
    case Move::c_privateroom_searchInvite_host_getUnanswered:
    case Move::c_privateroom_searchInvite_host_viewList: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        if (!isStaff(roomID))
            return false;
        // Only the hosted room has join requests waiting.
        if (id == Move::c_privateroom_searchInvite_host_viewList)
            sendJoinRequests(c, type, roomID);
        else
            m_send(c, PayloadBuilder(Move::s_privateroom_searchInvite_host_getUnanswered).i32(type).i32(roomID)
                          .i32(roomID == m_hosted ? qint32(m_joinRequests.size()) : 0).payload());
        return true;
    }
    case Move::c_privateroom_searchInvite_host_approve:
    case Move::c_privateroom_searchInvite_host_deny: {
        in.readInt();
        const qint32 type = in.readInt();
        // The room is compared right after the type because the fields must be read in wire order.
        // Requests exist for the hosted room alone, so any other room is not answered here.
        if (in.readInt() != m_hosted)
            return false;
        const qint32 requestID = in.readInt();
        const auto it = std::find_if(m_joinRequests.begin(), m_joinRequests.end(),
            [requestID](const JoinRequest& r) { return r.id == requestID; });
        // Denying a request that is already gone gets the same reply as denying a waiting one.
        if (id == Move::c_privateroom_searchInvite_host_deny) {
            if (it != m_joinRequests.end())
                m_joinRequests.erase(it);
            m_send(c, PayloadBuilder(Move::s_privateroom_inviteFromSearch_deny).i32(type).i32(m_hosted).payload());
            return true;
        }
        const bool ok = it != m_joinRequests.end();
        if (ok) {
            // The join comes before the erase because it reads the player from the entry that the
            // erase destroys.
            m_members.join(m_hosted, it->playerID, it->nickname);
            m_joinRequests.erase(it);
        }
        m_send(c, PayloadBuilder(Move::s_privateroom_searchInvite_host_approve).i32(type).i32(m_hosted).i32(requestID)
                      .boolean(ok).i32(ok ? 0 : LobbyDialogMessage::searchInvite_notFound).payload());
        return true;
    }
    case Move::c_privateRooms_findPlayer: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        if (!isStaff(roomID))
            return false;
        const bool all = in.readInt() == 1;
        const QString nickname = in.readString().trimmed();
        // Matches are collected first because their count precedes the rows. The pointers lead
        // into the member list, so nothing may add or remove members until the rows are written. A
        // blank nickname matches everyone, as the all flag does.
        QList<const DevRoomsMembers::Member*> rows;
        if (const auto* everyone = m_members.membersOf(roomID))
            for (const DevRoomsMembers::Member& m : *everyone)
                if (all || m.nickname.contains(nickname, Qt::CaseInsensitive))
                    rows.append(&m);
        PayloadBuilder p(Move::s_privateRooms_findPlayer);
        p.i32(type).i32(roomID).i32(qint32(rows.size()));
        for (const DevRoomsMembers::Member* m : rows)
            writeFoundMember(p, type, roomID, m->playerID, m->totalAdded, m->amount, m->nickname, m->roleID, m->banned);
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_privateRooms_host_pay_for_player_query:
    case Move::c_privateRooms_host_pay_for_player_add:
    case Move::c_privateRooms_host_pay_for_player_addGold: {
        in.readInt();
        const qint32 type = in.readInt();
        // Every room the dev account hosts keeps its own host-paid accounts.
        const qint32 roomID = in.readInt();
        if (!hosts(roomID))
            return false;
        // A reference, so the add and add-gold branches change the stored list that sendAccounts
        // then reads.
        QList<GoldAccount>& accounts = m_accounts[roomID];
        if (id == Move::c_privateRooms_host_pay_for_player_query) {
            sendAccounts(c, Move::s_privateRooms_host_pay_for_player_query, type, roomID);
            return true;
        }
        if (id == Move::c_privateRooms_host_pay_for_player_add) {
            const QString nickname = in.readString().trimmed();
            // Adding needs the full nickname, ignoring case, where the search above accepts a part
            // of it.
            const DevRoomsMembers::Member* member = nullptr;
            if (const auto* all = m_members.membersOf(roomID))
                for (const DevRoomsMembers::Member& m : *all)
                    if (m.nickname.compare(nickname, Qt::CaseInsensitive) == 0)
                        member = &m;
            // The member test comes first to guard the null pointer. An unknown nickname therefore
            // leaves has false and gets code 39, while a member who already has an account gets
            // 37.
            const bool has = std::any_of(accounts.begin(), accounts.end(),
                [&](const GoldAccount& a) { return member && a.playerID == member->playerID; });
            if (!member || has) {
                // A refusal is a dialog and the notice that ends the screen's loading look.
                dialog(c, has ? 37 : 39);
                m_send(c, PayloadBuilder(Move::s_privateRooms_genericHelper_returnFromLoadingState).i32(type).i32(roomID)
                              .payload());
                return true;
            }
            // A new account starts at zero, and gold reaches it only through the add-gold message.
            accounts.append({ m_nextID++, member->playerID, member->nickname, 0, 0 });
            sendAccounts(c, Move::s_privateRooms_host_pay_for_player_add, type, roomID);
            return true;
        }
        const qint32 accountID = in.readInt();
        in.readInt();
        // Also in hundredths: 2500 adds 25 to both the running total and the current amount. An
        // unknown account or an amount that is not positive changes nothing, and the list is sent
        // all the same.
        const double gold = in.readDouble() / 100.0;
        for (GoldAccount& a : accounts)
            if (a.id == accountID && gold > 0) {
                a.totalAdded += gold;
                a.amount += gold;
            }
        sendAccounts(c, Move::s_privateRooms_host_pay_for_player_addGold, type, roomID);
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
