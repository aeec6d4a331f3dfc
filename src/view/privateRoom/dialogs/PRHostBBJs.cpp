/*
 * Loads a room's jackpots and lets the host open one, switch it live or not live, or go to the
 * form that adds one. load() sets the loading look and asks the server; the reply for this room
 * fills m_bbjs and sets "loaded". A tap copies the jackpot into the selected fields, which the
 * detail page shows and whose id sendLive uses. A successful update or add calls load() again, so
 * after a switch the host comes back from the detail page to the list.
 */
#include "view/privateRoom/dialogs/PRHostBBJs.h"

#include "Loc.h"
#include "bbj/BadbeatJackpot.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRooms_addBBJ_success_Response.h"
#include "events/responses/PrivateRooms_host_getBBJs_Response.h"
#include "events/responses/PrivateRooms_updateBBJ_success_Response.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/create/PRAddBBJ.h"

#include <QVariantMap>

namespace felt {

PRHostBBJs::PRHostBBJs(QObject* parent)
    : RoomScreen(parent)
{
}

PRHostBBJs::~PRHostBBJs() { dispose(); }

QString PRHostBBJs::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRHostBBJs: roomTypeID: %1 roomID:%2").arg(roomTypeID).arg(roomID);
}

QString PRHostBBJs::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr PRHostBBJs::screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    // The callback gets the screen only once one exists, after this function has returned, so it
    // captures copies; references to the arguments would dangle by then.
    return std::make_shared<ScreenConfig>(QStringLiteral("PRHostBBJsView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRHostBBJs*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, roomName, ipPort);
        });
}

void PRHostBBJs::setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    m_ipPort = ipPort;
    emit setupChanged();
}

QString PRHostBBJs::title() const { return LocArg(QStringLiteral("BBJsX"), { m_roomName }); }

void PRHostBBJs::initialize()
{
    listenOnBuses();
    using LED = LobbyEventDispatcher;
    bindTyped<std::shared_ptr<PrivateRooms_host_getBBJs_Response>>(LED::PRIVATE_ROOM_HOST_GET_BBJs,
        [this](const std::shared_ptr<PrivateRooms_host_getBBJs_Response>& r) {
            // Replies are matched by room id, since one for another room would replace this room's
            // list.
            if (!r || r->roomID != m_roomID)
                return;
            m_bbjs.clear();
            // Null entries are dropped here because bbjs() and tapRow() dereference the pointers
            // without a check.
            for (const auto& b : r->bbjs)
                if (b)
                    m_bbjs.append(b);
            emit bbjsChanged();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
    bindTyped<std::shared_ptr<PrivateRooms_updateBBJ_success_Response>>(LED::PRIVATE_ROOM_UPDATE_BBJ_SUCCESS,
        [this](const std::shared_ptr<PrivateRooms_updateBBJ_success_Response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            // Switching a jackpot live adds and removes nothing: its own texts say what changed.
            UIHelper::alert(Loc(r->isLive ? QStringLiteral("BBJ_MadeLive") : QStringLiteral("BBJ_MadeNotLive")),
                Loc(QStringLiteral("Success")));
            load();
        });
    // The form's success reloads the list; the form keeps no call back into it.
    bindTyped<std::shared_ptr<PrivateRooms_addBBJ_success_Response>>(LED::PRIVATE_ROOM_ADD_BBJ_SUCCESS,
        [this](const std::shared_ptr<PrivateRooms_addBBJ_success_Response>& r) {
            if (r && r->roomID == m_roomID)
                load();
        });
}

void PRHostBBJs::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void PRHostBBJs::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_host_getBBJs(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

QVariantList PRHostBBJs::bbjs() const
{
    QVariantList out;
    // Rows keep the order of m_bbjs, so a row's position is the index that tapRow() expects.
    for (const auto& b : m_bbjs)
        out.append(QVariantMap { { QStringLiteral("bbjID"), QString::number(b->id) },
            { QStringLiteral("bbjName"), b->bbjName },
            { QStringLiteral("isLive"), b->isLive } });
    return out;
}

void PRHostBBJs::tapRow(int index)
{
    // The index comes from the view, and a reply may have replaced the list with a shorter one.
    // With three jackpots, 0 to 2 pass and 3 is ignored.
    if (index < 0 || index >= m_bbjs.size())
        return;
    const BadbeatJackpot& b = *m_bbjs[index];
    // Two game types give their two names with a comma between them; a jackpot without game types
    // gives an empty text.
    QStringList games;
    for (qint32 id : b.gameTypeIDs)
        games << GameConstants::getGameStructureString_usingGameTypeID(id);
    m_selectedId = b.id;
    // The slot numbers are an agreement with the getters in the header: slot 4, for instance, is
    // the loser's share, which selectedLoser() returns. Reordering one side alone would show
    // values under the wrong labels.
    m_selected[0] = b.bbjName;
    m_selected[1] = b.description;
    m_selected[2] = Utils::addCommaInNumber(b.currentBBJAmount);
    m_selected[3] = b.minCardsToWin;
    m_selected[4] = Utils::formatChipsFIXED(b.loserPercentage);
    m_selected[5] = Utils::formatChipsFIXED(b.winnerPercentage);
    m_selected[6] = Utils::formatChipsFIXED(b.tableSharePercentage);
    m_selected[7] = Utils::formatChipsFIXED(b.reseedPercentage);
    m_selected[8] = games.join(QStringLiteral(", "));
    m_selectedIsRenew = b.isRenew;
    m_selectedIsLive = b.isLive;
    // Emitted once all fields are filled and before the page changes, so the detail never mixes
    // the values of two jackpots.
    emit selectedChanged();
    setCurrentStateVesk(QStringLiteral("bbjDetail"));
}

// The list is still held, so going back only changes the state and sends no request.
void PRHostBBJs::backToList() { setCurrentStateVesk(QStringLiteral("loaded")); }

void PRHostBBJs::sendLive(bool isLive)
{
    // The id is negative until a row has been tapped. Going back to the list does not reset it, so
    // it goes on naming the last jackpot tapped.
    if (m_selectedId < 0)
        return;
    // Nothing is changed locally here: the alert and the reload wait for the server's success
    // reply.
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_updateBBJ(c->nio, c->playerID, m_roomTypeID, m_roomID, m_selectedId, isLive);
}

// Passes on the identity that setup() received. The new jackpot comes back through the add-success
// event and not through this call.
void PRHostBBJs::addBBJ()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRAddBBJ::screenConfig(m_roomTypeID, m_roomID, m_roomName, m_ipPort));
}

} // namespace felt
