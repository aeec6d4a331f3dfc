/*
 * Requests the players of one lottery game and shows each with an amount and a number of hands.
 * setup() stores the three ids and binds the reply, creationComplete() starts the first load, and
 * the handler accepts only replies for its own game. The player models are kept as well as the
 * rows, because a tap passes the whole model on to the hands screen.
 */
#include "view/privateRoom/reporting/slotLotto/gameDetail/SlotLottoReporting_GameDetail.h"

#include "events/LobbyEventDispatcher.h"
#include "models/SlotLotto_ReportPlayerModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/reporting/slotLotto/hands/SlotLottoReporting_Hands.h"

#include <QVariantMap>

namespace felt {

using LED = LobbyEventDispatcher;

SlotLottoReporting_GameDetail::SlotLottoReporting_GameDetail(QObject* parent)
    : SlotLottoReportScreen(parent)
{
}

// The game id is part of the tag, so two games of one room get separate screens: 2, 7 and 15 end
// in "2|7|15".
QString SlotLottoReporting_GameDetail::getTag(qint32 roomTypeID, qint32 roomID, qint32 gameID)
{
    return QStringLiteral("SlotLottoReporting_GameDetail: ") + QString::number(roomTypeID) + QLatin1Char('|')
        + QString::number(roomID) + QLatin1Char('|') + QString::number(gameID);
}

QString SlotLottoReporting_GameDetail::getGroupName(qint32 roomTypeID)
{
    return ScreenConfigGroupNames::getRoomTypeID(roomTypeID);
}

ScreenConfigPtr SlotLottoReporting_GameDetail::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("SlotLottoReporting_GameDetailView"),
                                          getTag(roomTypeID, roomID, gameID), getGroupName(roomTypeID), true,
                                          [=](QQuickItem* item) {
                                              // The cast gives null if the item's logic is of
                                              // another type, and setup is then skipped.
                                              if (auto* s = qobject_cast<SlotLottoReporting_GameDetail*>(
                                                      ScreenManager::logicOf(item)))
                                                  s->setup(roomTypeID, roomID, gameID);
                                          });
}

void SlotLottoReporting_GameDetail::setup(qint32 roomType, qint32 room, qint32 gameID)
{
    roomTypeID = roomType;
    roomID = room;
    // The game id has to be in place before a reply arrives, as the handler compares against it.
    slotLottoGameID = gameID;
    listenForRoom(roomTypeID, roomID);
    bindTyped<std::shared_ptr<SLOT_LOTTO_REPORTING_GAME_DETAIL_Response>>(
        LED::SLOT_LOTTO_REPORTING_GAME_DETAIL, [this](auto r) {
            if (r)
                lobbyEvent_SLOT_LOTTO_REPORTING_GAME_DETAIL(*r);
        });
}

void SlotLottoReporting_GameDetail::creationComplete()
{
    ScreenLogic::creationComplete();
    // A refresh() made before this point has already raised the count, so the first load is sent
    // once only.
    if (m_requests == 0)
        refresh();
}

void SlotLottoReporting_GameDetail::refresh()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    ++m_requests;
    // The request carries the game id next to the room, and the reply brings it back as
    // slotLottoGameID for the handler's check.
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::slot_lotto_reporting_gameDetail(c->nio, c->playerID, roomTypeID, roomID, slotLottoGameID);
}

void SlotLottoReporting_GameDetail::lobbyEvent_SLOT_LOTTO_REPORTING_GAME_DETAIL(
    const SLOT_LOTTO_REPORTING_GAME_DETAIL_Response& r)
{
    // Another game of the same room has its own screen.
    if (r.slotLottoGameID != slotLottoGameID)
        return;
    // Emptied only after the game check, so a reply for another game leaves the present list
    // untouched.
    listCollection.clear();
    QVariantList rows;
    for (const auto& p : r.list) {
        if (!p)
            continue;
        // Model and row are added together in the order of the reply, and nulls are left out of
        // both. With A, null, B, tapping row 1 finds B.
        listCollection.append(p);
        rows.append(QVariantMap { { QStringLiteral("playerID"), QString::number(p->playerID()) },
                                  { QStringLiteral("nickname"), p->nickname() },
                                  { QStringLiteral("amount"), Utils::formatChipsFIXED(p->amount(), true) },
                                  { QStringLiteral("handsPlayed"), QString::number(p->handsPlayed()) } });
    }
    // The second argument is true also when the reply held nothing but nulls.
    setRows(rows, rows.isEmpty());
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void SlotLottoReporting_GameDetail::tapRow(int index)
{
    // With two players, rows 0 and 1 pass; -1 and 2 are ignored.
    if (index < 0 || index >= listCollection.size())
        return;
    // The shared pointer is handed over, so the hands screen can show its data without a further
    // request.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(SlotLottoReporting_Hands::screenConfig(roomTypeID, roomID, slotLottoGameID, listCollection.at(index)));
}

} // namespace felt
