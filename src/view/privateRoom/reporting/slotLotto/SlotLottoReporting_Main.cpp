/*
 * Requests a room's lottery games and shows them as rows, with the room's gold total beside them.
 * setup() stores the room and binds the reply, creationComplete() sends the first request, and the
 * reply handler fills the rows and ends the loading state. Games are kept in listCollection in row
 * order, so a tap can open the detail of the right one.
 */
#include "view/privateRoom/reporting/slotLotto/SlotLottoReporting_Main.h"

#include "constants/BriselConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/reporting/slotLotto/gameDetail/SlotLottoReporting_GameDetail.h"

#include <QColor>
#include <QVariantMap>

namespace felt {

using LED = LobbyEventDispatcher;

SlotLottoReporting_Main::SlotLottoReporting_Main(QObject* parent)
    : SlotLottoReportScreen(parent)
{
}

// Room type 2 and room 7 give "SlotLottoReporting_Main: 2|7". The separator keeps pairs such as 1,
// 23 and 12, 3 apart.
QString SlotLottoReporting_Main::getTag(qint32 roomTypeID, qint32 roomID)
{
    return QStringLiteral("SlotLottoReporting_Main: ") + QString::number(roomTypeID) + QLatin1Char('|')
        + QString::number(roomID);
}

QString SlotLottoReporting_Main::getGroupName(qint32 roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr SlotLottoReporting_Main::screenConfig(const QString& roomName, qint32 roomTypeID, qint32 roomID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("SlotLottoReporting_MainView"), getTag(roomTypeID, roomID),
                                          getGroupName(roomTypeID), true, [=](QQuickItem* item) {
                                              // Name and ids are captured by value, since the
                                              // function runs later, when the view item exists.
                                              if (auto* s = qobject_cast<SlotLottoReporting_Main*>(ScreenManager::logicOf(item)))
                                                  s->setup(roomName, roomTypeID, roomID);
                                          });
}

void SlotLottoReporting_Main::setup(const QString& name, qint32 roomType, qint32 room)
{
    m_roomName = name;
    roomTypeID = roomType;
    roomID = room;
    // The ids must be assigned first, because the listener is registered for exactly this room.
    listenForRoom(roomTypeID, roomID);
    bindTyped<std::shared_ptr<SLOT_LOTTO_REPORTING_Response>>(LED::SLOT_LOTTO_REPORTING, [this](auto r) {
        // The reply arrives as a shared pointer that can be null, while the handler takes a
        // reference, so the check belongs here.
        if (r)
            lobbyEvent_SLOT_LOTTO_REPORTING(*r);
    });
    emit changed();
}

void SlotLottoReporting_Main::creationComplete()
{
    ScreenLogic::creationComplete();
    // Sends the first request only if none was made yet; a refresh() that came earlier is not
    // doubled.
    if (m_requests == 0)
        refresh();
}

void SlotLottoReporting_Main::refresh()
{
    // The loading state is set before the request goes out and is left again in the reply handler.
    setCurrentStateVesk(QStringLiteral("loading"));
    ++m_requests;
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::slot_lotto_reporting(c->nio, c->playerID, roomTypeID, roomID);
}

void SlotLottoReporting_Main::lobbyEvent_SLOT_LOTTO_REPORTING(const SLOT_LOTTO_REPORTING_Response& r)
{
    m_goldTotal = r.goldTotal;
    listCollection.clear();
    QVariantList rows;
    for (const auto& g : r.list) {
        if (!g)
            continue;
        // Stored in step with the row below, with nulls skipped in both. For null, A, B, row 0 is
        // A in either list.
        listCollection.append(g);
        // QColor::fromRgb ignores the alpha part of the number, so the colour is opaque.
        rows.append(QVariantMap { { QStringLiteral("gameID"), QString::number(g->tableID) },
                                  { QStringLiteral("tableName"), g->tableName },
                                  { QStringLiteral("stakesText"), g->stakesText() },
                                  { QStringLiteral("gameTypeText"), g->cardsNumString() },
                                  { QStringLiteral("color"), QColor::fromRgb(BriselConstants::currencyGetColor(g->currencyID)) } });
    }
    setRows(rows, rows.isEmpty());
    setCurrentStateVesk(QStringLiteral("loaded"));
    // Announces the new gold total; the rows have their own signal, sent by setRows.
    emit changed();
}

void SlotLottoReporting_Main::tapRow(int index)
{
    if (index < 0 || index >= listCollection.size())
        return;
    // The ids come from the tapped game, and its tableID serves as the game id of the detail
    // screen.
    const auto& g = listCollection.at(index);
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(SlotLottoReporting_GameDetail::screenConfig(g->roomTypeID, g->roomID, g->tableID));
}

} // namespace felt
