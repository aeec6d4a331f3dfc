/*
 * Shows a room's members with their ban state and opens the ban popup for a chosen row. Every
 * screen of this kind enters itself in a shared register when built and leaves it when destroyed.
 * Through that register a popup, which holds no pointer to the list, can put the lists of its room
 * into loading when it sends a command. The next list accepted from the server ends the loading,
 * whether a load or a command started it.
 */
#include "view/privateRoom/bootBan/BanBootPlayersViewPlayers.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/bootBan/BanBootPlayerDialog.h"

#include <QPointer>
#include <QVariantMap>

namespace felt {

using LED = LobbyEventDispatcher;

namespace {
// The open ban lists, so a popup on the pop-up layer can reach the one of its room.
QList<QPointer<BanBootPlayersViewPlayers>>& openLists()
{
    // Created on first use and shared by all screens of this class. Its QPointers do not own the
    // screens and turn null when a screen is destroyed.
    static QList<QPointer<BanBootPlayersViewPlayers>> lists;
    return lists;
}
} // namespace

BanBootPlayersViewPlayers::BanBootPlayersViewPlayers(QObject* parent)
    : RoomScreen(parent)
{
    openLists().append(this);
}

BanBootPlayersViewPlayers::~BanBootPlayersViewPlayers()
{
    dispose();
    // The entry still matches here, because a QPointer is cleared only in the QObject destructor,
    // which runs after this body.
    openLists().removeAll(this);
}

QString BanBootPlayersViewPlayers::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("BanBootPlayersViewPlayers roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr BanBootPlayersViewPlayers::screenConfig(int roomTypeID, int roomID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("BanBootPlayersViewPlayersView"), getTag(roomTypeID, roomID),
        ScreenConfigGroupNames::getRoomTypeID(roomTypeID), true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<BanBootPlayersViewPlayers*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID);
        });
}

void BanBootPlayersViewPlayers::setup(int roomTypeID, int roomID)
{
    // Must run before load(), which sends both ids; the room is -1 until then.
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
}

void BanBootPlayersViewPlayers::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL_Response>>(LED::PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL,
        [this](const std::shared_ptr<PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL_Response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            // The new list replaces the old one whole. Null entries are dropped, so rows() and the
            // ban button can use each record without a test.
            m_list.clear();
            for (const auto& p : r->list)
                if (p)
                    m_list.append(p);
            // Taken from the filtered list, so an answer holding nothing but null entries also
            // counts as no records.
            m_isNoRecords = m_list.isEmpty();
            emit rowsChanged();
            setCurrentStateVesk(QStringLiteral("state1"));
        });
}

void BanBootPlayersViewPlayers::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void BanBootPlayersViewPlayers::dispose()
{
    // Lets the destructor call dispose() again after the screen has already been disposed.
    if (isDisposed())
        return;
    unbind(LED::PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL);
    RoomScreen::dispose();
}

void BanBootPlayersViewPlayers::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateroom_ban_player_viewAll(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

QVariantList BanBootPlayersViewPlayers::rows() const
{
    QVariantList out;
    // The rows keep the order of m_list, so the row number the view sends back is an index into
    // that list. The banned text is looked up at each read and stays empty for a member who is not
    // banned.
    for (const auto& p : m_list)
        out.append(QVariantMap{ { QStringLiteral("nickname"), p->nickname }, { QStringLiteral("isBanned"), p->isBanned },
            { QStringLiteral("bannedText"), p->isBanned ? Loc(QStringLiteral("true")) : QString() } });
    return out;
}

void BanBootPlayersViewPlayers::banButton_triggeredHandler(int row)
{
    // A row number from the view may be out of date after a shorter list has arrived: with two
    // members left, row 2 is already outside.
    if (row < 0 || row >= m_list.size())
        return;
    const auto& p = m_list[row];
    BanBootPlayerDialog::open(p->roomTypeID, p->roomID, p->playerID, p->nickname);
}

void BanBootPlayersViewPlayers::commandSent(int roomTypeID, int roomID)
{
    // A disposed screen stays in the register until it is destroyed, hence the test. With lists
    // open for rooms 7 and 8 of one type, a command in room 7 changes only the first. The as_const
    // keeps the loop from detaching the shared list.
    for (const auto& l : std::as_const(openLists()))
        if (l && !l->isDisposed() && l->m_roomTypeID == roomTypeID && l->m_roomID == roomID)
            l->setCurrentStateVesk(QStringLiteral("loading"));
}

} // namespace felt
