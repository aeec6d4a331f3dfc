/*
 * Requests the result of one jackpot and shows it as a summary plus one text row per award.
 * setup() fixes room and jackpot, and the filter in bindReplies() lets through only replies that
 * match both. An accepted reply is kept as the jackpot model and the summary, which the property
 * getters read. The kept model also serves the jackpot info screen.
 */
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"

#include "Loc.h"
#include "bbj/BBJResultModel.h"
#include "bbj/BadbeatJackpot.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/bbj/BBJInfo.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

using LED = LobbyEventDispatcher;

PRReporting_ViewBBJResults::PRReporting_ViewBBJResults(QObject* parent)
    : PanelListScreen(parent)
{
}

// The jackpot id alone makes the tag: jackpots 4 and 9 of one room end in "bbjID: 4" and "bbjID:
// 9" and count as two screens.
QString PRReporting_ViewBBJResults::getTag(int bbjID) { return QStringLiteral("PRReporting_ViewBBJResults bbjID: ") + QString::number(bbjID); }

ScreenConfigPtr PRReporting_ViewBBJResults::screenConfig(int roomTypeID, int roomID, const QString& roomName, int bbjID)
{
    return makeConfig<PRReporting_ViewBBJResults>(QStringLiteral("PRReporting_ViewBBJResultsView"), getTag(bbjID),
        getGroupName(roomTypeID), roomTypeID, roomID, roomName, bbjID);
}

QString PRReporting_ViewBBJResults::title() const { return Loc(QStringLiteral("BBJResults")); }

void PRReporting_ViewBBJResults::setup(int roomTypeID, int roomID, const QString& roomName, int bbjID)
{
    m_roomName = roomName;
    m_bbjID = bbjID;
    setRoom(roomTypeID, roomID);
}

void PRReporting_ViewBBJResults::bindReplies()
{
    // Another room's jackpot, or another jackpot of this room, is another report's.
    bindReply<BBJResultModel>(
        LED::PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS,
        [this](const BBJResultModel& r) {
            // The null test must come first, as the two comparisons after it read the model. It
            // also means the handler bound below receives a reply with a jackpot in it.
            return r.bbjModel && isThisRoom(r.bbjModel->roomID) && r.bbjModel->id == m_bbjID;
        },
        [this](const BBJResultModel& r) { lobbyEvent_PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS(r); });
}

double PRReporting_ViewBBJResults::currentBBJAmount() const { return m_bbjModel ? m_bbjModel->currentBBJAmount : 0; }

void PRReporting_ViewBBJResults::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_reporting_viewBBJ(c->nio, c->playerID, roomTypeID(), roomID(), m_bbjID);
}

void PRReporting_ViewBBJResults::lobbyEvent_PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS(const BBJResultModel& r)
{
    m_bbjModel = r.bbjModel;
    m_summary = LeagueRules::summarizeJackpot(r, Loc(QStringLiteral("BBJTieString")));
    QList<QStringList> rows;
    // Without a hit the rows stay empty, and setTextRows() below still runs, so awards from an
    // earlier reply are cleared.
    if (r.isWon)
        for (const auto& w : r.bBJWinnerModels)
            if (w)
                rows.append({ w->nickname, BBJWinnerModel::typeLabelFunction(*w), Utils::formatChipsFIXED(w->amountWon, true),
                    BBJWinnerModel::handLabelFunction(*w) });
    emit resultChanged();
    setTextRows(rows);
}

void PRReporting_ViewBBJResults::bbjInfo_triggeredHandler()
{
    // No reply has come yet, so there is no jackpot to describe.
    if (!m_bbjModel)
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(BBJInfo::screenConfig(m_bbjModel, groupName()));
}

} // namespace felt
