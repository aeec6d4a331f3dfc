/*
 * Drives the small popups that show and change one setting of a room. popRoomSetting creates the
 * view, gives its logic object the room, shows it and then starts the query. Each dialog's
 * constructor binds one reply event on the lobby dispatcher, and a reply that names the dialog's
 * room fills the fields, emits changed and moves the state from loading to loaded. The handlers
 * behind the buttons send one command and close without waiting for its answer. The two flag
 * dialogs share replyFor and the OK handler, and add only their own query and update messages.
 */
#include "view/privateRoom/dialogs/RoomSettingsDialogs.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LeagueResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/PrivateRoomHostPayForPlayerGold.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QVariantMap>

namespace felt {

QQuickItem* popRoomSetting(const QString& viewName, int roomTypeID, int roomID, const QString& roomName,
    const QString& ipPort)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(viewName);
    if (!item)
        return nullptr;
    // A view whose logic property is missing or of another type gives null here: the popup is
    // still shown and returned, but gets no room and sends no query.
    auto* logic = qobject_cast<RoomSettingDialog*>(item->property("logic").value<QObject*>());
    // The room must be set before creationComplete, because the query and the reply filter both
    // read m_roomID, which starts at -1.
    if (logic)
        logic->setup(roomTypeID, roomID, roomName, ipPort);
    pm->addPopUp(item, true, true);
    // It asks for its value once it stands on the display with its room.
    if (logic)
        logic->creationComplete();
    return item;
}

void RoomSettingDialog::setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    m_ipPort = ipPort;
    emit changed();
}

void RoomSettingDialog::creationComplete()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        query(c);
}

// ---- extend ----

ExtendPrivateRoomDialog::ExtendPrivateRoomDialog(QObject* parent)
    : RoomSettingDialog(parent)
{
    LobbyEventDispatcher::addListener(this);
    bindTyped<std::shared_ptr<PRIVATE_ROOM_EXTEND_ROOM_QUERY_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_EXTEND_ROOM_QUERY,
        [this](const std::shared_ptr<PRIVATE_ROOM_EXTEND_ROOM_QUERY_Response>& r) {
            // Replies are matched by room ID alone; the room type is not compared.
            if (!r || r->roomID != m_roomID)
                return;
            m_timeString = Utils::getStringFromMS(r->extendTimeMS);
            m_gold = r->gold;
            emit changed();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
}

// The price is kept as a number and formatted on each read, while the time is turned into text
// once, when the reply arrives.
QString ExtendPrivateRoomDialog::goldString() const { return Utils::formatChipsFIXED(m_gold, true); }

void ExtendPrivateRoomDialog::query(ServerConnection* c)
{
    MessageDispatcher::privateRooms_extendRoom_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

void ExtendPrivateRoomDialog::extendButton_triggeredHandler()
{
    // The command carries only the room, not the price on show, and the popup closes even when
    // there is no logged-in connection.
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateRoom_extend(c->nio, c->playerID, m_roomTypeID, m_roomID);
    close();
}

// ---- flags ----

void RoomFlagDialog::setFlag(bool f)
{
    // An unchanged value emits nothing, so a view bound both ways does not notify itself again.
    if (f == m_flag)
        return;
    m_flag = f;
    emit changed();
}

void RoomFlagDialog::replyFor(int roomID, bool flag)
{
    // The reply is dropped for another room; otherwise the server's value replaces the box's
    // state. Unlike setFlag, this emits even when the value is the same, and only this path leaves
    // the loading state.
    if (roomID != m_roomID)
        return;
    m_flag = flag;
    emit changed();
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void RoomFlagDialog::okButton_triggeredHandler()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        update(c, m_flag);
    close();
}

PRHostIsSearchDialog::PRHostIsSearchDialog(QObject* parent)
    : RoomFlagDialog(parent)
{
    LobbyEventDispatcher::addListener(this);
    bindTyped<std::shared_ptr<PRIVATE_ROOM_HOST_IS_SEARCH_VIEW_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_HOST_IS_SEARCH_VIEW,
        [this](const std::shared_ptr<PRIVATE_ROOM_HOST_IS_SEARCH_VIEW_Response>& r) {
            // Only null is checked here, as replyFor compares the room.
            if (r)
                replyFor(r->roomID, r->isSearch);
        });
}

void PRHostIsSearchDialog::query(ServerConnection* c)
{
    MessageDispatcher::privateroom_isSearch_view(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

void PRHostIsSearchDialog::update(ServerConnection* c, bool flag)
{
    MessageDispatcher::privateroom_isSearch_update(c->nio, c->playerID, m_roomTypeID, m_roomID, flag);
}

PayGoldForPlayersDialog::PayGoldForPlayersDialog(QObject* parent)
    : RoomFlagDialog(parent)
{
    LobbyEventDispatcher::addListener(this);
    bindTyped<std::shared_ptr<PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel>>(
        LobbyEventDispatcher::PRIVATE_ROOM_IS_HOST_PAY_GOLD_FOR_PLAYERS_VIEW,
        [this](const std::shared_ptr<PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel>& r) {
            if (r)
                replyFor(r->roomID, r->isHostPayGoldForPlayers);
        });
}

void PayGoldForPlayersDialog::query(ServerConnection* c)
{
    MessageDispatcher::privateRoom_isHostPayGoldForPlayers_view(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

void PayGoldForPlayersDialog::update(ServerConnection* c, bool flag)
{
    MessageDispatcher::privateRoom_isHostPayGoldForPlayers_update(c->nio, c->playerID, m_roomTypeID, m_roomID, flag);
}

// ---- seasons ----

LeaguePreviousSeasonsDialog::LeaguePreviousSeasonsDialog(QObject* parent)
    : RoomSettingDialog(parent)
{
    LobbyEventDispatcher::addListener(this);
    bindTyped<std::shared_ptr<LEAGUES_GET_LEAGUES_FOR_SEASON_response>>(LobbyEventDispatcher::LEAGUES_GET_LEAGUES_FOR_SEASON,
        [this](const std::shared_ptr<LEAGUES_GET_LEAGUES_FOR_SEASON_response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            // Each reply replaces the whole list. Null entries are left out, so previousSeasons
            // and rowTapped can dereference without a check and row i of the view is m_seasons[i].
            m_seasons.clear();
            for (const auto& s : r->list)
                if (s)
                    m_seasons.append(s);
            emit changed();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
}

void LeaguePreviousSeasonsDialog::query(ServerConnection* c)
{
    // No room type is sent, since the query is for leagues alone; setupLeague fills in type 3.
    MessageDispatcher::leagues_getLeaguesForSeason(c->nio, c->playerID, m_roomID);
}

QVariantList LeaguePreviousSeasonsDialog::previousSeasons() const
{
    QVariantList out;
    // A dateEnded of 0 marks a season that has not ended and shows the translated word Running;
    // with another value the season's own date text is shown.
    for (const auto& s : m_seasons)
        out.append(QVariantMap{ { QStringLiteral("roomID"), QString::number(s->roomID) },
            { QStringLiteral("ended"), s->dateEnded == 0 ? Loc(QStringLiteral("Running")) : s->dateEndedString } });
    return out;
}

void LeaguePreviousSeasonsDialog::rowTapped(int row)
{
    if (row < 0 || row >= m_seasons.size())
        return;
    // The copied pointer keeps the season alive through the dispatch, even if a listener causes
    // m_seasons to be refilled.
    const std::shared_ptr<PrivateRoomModel> season = m_seasons[row];
    LobbyEventDispatcher::dispatch_VIEW_PRIVATE_ROOM_VIEW(season);
    close();
}

} // namespace felt
