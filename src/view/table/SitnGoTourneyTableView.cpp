#include "view/table/SitnGoTourneyTableView.h"

#include "controllers/TableController.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "sound/SoundManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"

namespace felt {

SitnGoTourneyTableView::SitnGoTourneyTableView(QObject* parent)
    : TableScreenLogic(parent)
{
}

QString SitnGoTourneyTableView::getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    return RootTableRouting::tourneyTag(gameTypeID, gameTourneyID, tableID);
}

ScreenConfigPtr SitnGoTourneyTableView::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                     qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    return ScreenManagerTableHost::configOf(
        RootTableRouting::tourneyScreen(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, tableName));
}

QString SitnGoTourneyTableView::tag() const { return getTag(getGameTypeID(), getGameTourneyID(), getTableID()); }

void SitnGoTourneyTableView::setNotice(const QString& key)
{
    m_notice = key;
    emit noticeChanged();
}

void SitnGoTourneyTableView::clearNotice(const QString& key)
{
    if (m_notice != key)
        return;
    m_notice.clear();
    emit noticeChanged();
}

void SitnGoTourneyTableView::blindsToIncreaseIn60Seconds()
{
    if (SoundManager::isPlaySound)
        if (SoundManager* sm = SoundManager::getInstance())
            sm->play_Blinds60SecondWarning();
}

void SitnGoTourneyTableView::render_heroSeatedUI(bool isSeated)
{
    TableScreenLogic::render_heroSeatedUI(isSeated);
    // A timed-out hero keeps the call-back I'm-back button through every redraw.
    const auto& m = tableModel();
    const SeatModel* hero = isSeated && m ? m->seatAt(m->heroSeat) : nullptr;
    if (hero && hero->isTourneyTimedOutSoFolding)
        controls_timeoutSoFolding_showImBack();
}

void SitnGoTourneyTableView::imBack()
{
    // The button goes at once, whether or not the request can be sent.
    betPanel()->setupHide();
    const auto& m = tableModel();
    if (!m)
        return;
    if (SeatModel* hero = m->seatAt(m->heroSeat))
        hero->isTourneyTimedOutSoFolding = false;
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::t_timeoutSoFolding_ImBack(c->nio, m->gameTypeID, m->gameTourneyID, m->tableID,
                                                     c->playerID, m->heroSeat);
}

void SitnGoTourneyTableView::closeButton()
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
