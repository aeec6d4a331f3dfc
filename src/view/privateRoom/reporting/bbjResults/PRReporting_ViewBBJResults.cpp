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
    : LeagueScreen(parent)
{
    bindTyped<std::shared_ptr<BBJResultModel>>(LED::PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS, [this](auto r) {
        if (r)
            lobbyEvent_PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS(*r);
    });
}

QString PRReporting_ViewBBJResults::getTag(int bbjID) { return QStringLiteral("PRReporting_ViewBBJResults bbjID: ") + QString::number(bbjID); }

QString PRReporting_ViewBBJResults::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr PRReporting_ViewBBJResults::screenConfig(int roomTypeID, int roomID, const QString& roomName, int bbjID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("PRReporting_ViewBBJResultsView"), getTag(bbjID),
        getGroupName(roomTypeID), true, [=](QQuickItem* item) {
            if (auto* s = qobject_cast<PRReporting_ViewBBJResults*>(ScreenManager::logicOf(item)))
                s->setup(roomTypeID, roomID, roomName, bbjID);
        });
}

QString PRReporting_ViewBBJResults::title() const { return Loc(QStringLiteral("BBJResults")); }

void PRReporting_ViewBBJResults::setup(int roomTypeID, int roomID, const QString& roomName, int bbjID)
{
    setRoom(roomTypeID, roomID);
    m_roomName = roomName;
    m_bbjID = bbjID;
    emit setupChanged();
}

double PRReporting_ViewBBJResults::currentBBJAmount() const { return m_bbjModel ? m_bbjModel->currentBBJAmount : 0; }

void PRReporting_ViewBBJResults::send(ServerConnection* c)
{
    MessageDispatcher::privateRooms_reporting_viewBBJ(c->nio, c->playerID, roomTypeID(), roomID(), m_bbjID);
}

void PRReporting_ViewBBJResults::lobbyEvent_PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS(const BBJResultModel& r)
{
    // Another room's jackpot, or another jackpot of this room, is another report's.
    if (!r.bbjModel || r.bbjModel->roomID != roomID() || r.bbjModel->id != m_bbjID)
        return;
    m_bbjModel = r.bbjModel;
    m_summary = LeagueRules::summarizeJackpot(r, Loc(QStringLiteral("BBJTieString")));
    QList<QStringList> rows;
    if (r.isWon)
        for (const auto& w : r.bBJWinnerModels)
            if (w)
                rows.append({ w->nickname, BBJWinnerModel::typeLabelFunction(*w), Utils::formatChipsFIXED(w->amountWon, true),
                    BBJWinnerModel::handLabelFunction(*w) });
    emit resultChanged();
    showRows(rows);
}

void PRReporting_ViewBBJResults::bbjInfo_triggeredHandler()
{
    if (!m_bbjModel)
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(BBJInfo::screenConfig(m_bbjModel, groupName()));
}

} // namespace felt
