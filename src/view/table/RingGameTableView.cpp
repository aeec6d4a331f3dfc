#include "view/table/RingGameTableView.h"

#include "Loc.h"
#include "controllers/TableController.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "models/LocalPlayer.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/UIHelper.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"

#include <QPointer>

namespace felt {

RingGameTableView::RingGameTableView(QObject* parent)
    : TableScreenLogic(parent)
{
    enableJackpotViews();
}

QString RingGameTableView::getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    return RootTableRouting::ringTag(gameTypeID, gameTourneyID, tableID);
}

ScreenConfigPtr RingGameTableView::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return ScreenManagerTableHost::configOf(
        RootTableRouting::ringScreen(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, tableName));
}

QString RingGameTableView::tag() const { return getTag(getGameTypeID(), getGameTourneyID(), getTableID()); }

void RingGameTableView::joinSeat(int seatView)
{
    const auto& m = tableModel();
    if (!m)
        return;
    if (!LocalPlayer::isLoggedIn) {
        ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
        return;
    }
    if (ServerConnection* c = tableConnection())
        MessageDispatcher::ringGame_joinSeat(c->nio, c->playerID, m->gameTypeID, m->gameTourneyID, m->tableID,
                                             qMax(0, seatView));
}

void RingGameTableView::imBack()
{
    const auto& m = tableModel();
    if (!m || m->heroSeat == -1)
        return;
    if (ServerConnection* c = tableConnection())
        MessageDispatcher::ringGame_sitinSitOut(c->nio, c->playerID, m->gameTypeID, m->gameTourneyID, m->tableID,
                                                m->heroSeat, true);
}

void RingGameTableView::addChipsButton()
{
    const auto& m = tableModel();
    if (!m || m->heroSeat == -1)
        return;
    if (ServerConnection* c = tableConnection())
        MessageDispatcher::ringGame_addChipsPopulateDialog(c->nio, m->gameTypeID, m->gameTourneyID, m->tableID,
                                                           c->playerID, m->heroSeat);
}

void RingGameTableView::closeButton()
{
    const auto& m = tableModel();
    const SeatModel* hero = m ? m->seatAt(m->heroSeat) : nullptr;
    if (hero && hero->isSittingIn) {
        QPointer<RingGameTableView> self(this);
        UIHelper::alert_YesNo(Loc(QStringLiteral("ConfirmLeaveInHand")), Loc(QStringLiteral("CloseTable")),
                              [self](bool yes) {
                                  if (yes && self)
                                      self->leaveGame();
                              });
        return;
    }
    leaveGame();
}

void RingGameTableView::leaveGame()
{
    const auto& m = tableModel();
    if (!m)
        return;
    if (auto c = controller()) {
        c->leave();
        return;
    }
    LobbyEventDispatcher::dispatchGameSpecificEvent_CLOSE_TABLE_FROM_PLAYER(std::make_shared<CloseTableFromPlayerResponse>(
        m->roomTypeID, m->roomID, m->gameTypeID, m->gameTourneyID, m->tableID));
}

} // namespace felt
