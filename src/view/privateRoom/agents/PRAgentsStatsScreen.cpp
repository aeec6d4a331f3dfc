/*
 * Asks the server for one agent's figures in a room and offers the answer to the view as a total
 * and a list of rows. The ids are stored first, creationComplete then starts the load, and the
 * handler bound in initialize takes the answer and signals the view. The agent id held here serves
 * both the request and the check of the answer, so it has to be changed before a new load.
 */
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/AgentRules.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QColor>
#include <QVariantMap>

namespace felt {

PRAgentsStatsScreen::PRAgentsStatsScreen(QObject* parent)
    : RoomScreen(parent)
{
}

PRAgentsStatsScreen::~PRAgentsStatsScreen() { dispose(); }

QString PRAgentsStatsScreen::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRAgentsStatsScreen roomTypeID: ") + QString::number(roomTypeID)
        + QStringLiteral(" roomID: ") + QString::number(roomID);
}

QString PRAgentsStatsScreen::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr PRAgentsStatsScreen::screenConfig(int roomTypeID, int roomID, int agentID, const QString& agentName)
{
    auto config = std::make_shared<ScreenConfig>(QStringLiteral("PRAgentsStatsScreenView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRAgentsStatsScreen*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, agentID, agentName);
        });
    // The tag holds only the room, so agent 5 and agent 9 of one room share a screen. The reopen
    // function switches that screen to the agent asked for.
    config->reopenFunction = [=](QQuickItem* screen) {
        if (auto* logic = qobject_cast<PRAgentsStatsScreen*>(ScreenManager::logicOf(screen)))
            logic->showAgent(agentID, agentName);
    };
    return config;
}

void PRAgentsStatsScreen::setup(int roomTypeID, int roomID, int agentID, const QString& agentName)
{
    // Only stores and signals; the first request goes out in creationComplete, which needs these
    // ids in place.
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_agentID = agentID;
    m_agentName = agentName;
    emit setupChanged();
}

void PRAgentsStatsScreen::showAgent(int agentID, const QString& agentName)
{
    // The id alone decides: the same agent under another name changes nothing and sends no
    // request.
    if (agentID == m_agentID)
        return;
    m_agentID = agentID;
    m_agentName = agentName;
    // The old figures go before the new title is signalled, so one agent's rows never stand under
    // another's name. The no-records mark is cleared too, because nothing is known about the new
    // agent until the answer comes.
    m_rows.clear();
    m_rakeTotal = 0;
    m_isNoRecords = false;
    emit setupChanged();
    emit listChanged();
    load();
}

void PRAgentsStatsScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRoom_Agent_PlayerStats_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_AGENTS_STATS,
        [this](const std::shared_ptr<PrivateRoom_Agent_PlayerStats_Response>& r) {
            // The check uses the agent shown now, not the one shown when the request went out.
            // After a switch from agent 5 to agent 9, a late answer about 5 is therefore left
            // aside.
            if (!r || !AgentRules::statsAreFor(*r, m_roomID, m_agentID))
                return;
            m_rows = r->list;
            m_rakeTotal = r->rakeTotal;
            m_isNoRecords = m_rows.isEmpty();
            // The total, the no-records mark and the rows all share this one signal, so the three
            // fields are set before it.
            emit listChanged();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
}

void PRAgentsStatsScreen::languageChanged()
{
    RoomScreen::languageChanged();
    // The title is put together from the language's text each time it is read, so the signal is
    // needed to make the view read it again.
    emit setupChanged();
}

void PRAgentsStatsScreen::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void PRAgentsStatsScreen::dispose()
{
    // The destructor calls dispose() too, so a screen disposed earlier passes here a second time
    // and must not be taken down twice.
    if (isDisposed())
        return;
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_AGENTS_STATS);
    RoomScreen::dispose();
}

void PRAgentsStatsScreen::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateRooms_agents_stats(c->nio, c->playerID, m_roomTypeID, m_roomID, m_agentID);
}

QString PRAgentsStatsScreen::title() const { return LocArg(QStringLiteral("AgentsStatsX"), { m_agentName }); }

QVariantList PRAgentsStatsScreen::listCollection() const
{
    QVariantList out;
    // Each read builds a fresh list, so the view holds copies and sees new figures only after
    // listChanged. The colour is opaque, since QColor::fromRgb with a single value ignores the
    // alpha part.
    for (const auto& row : m_rows)
        out.append(QVariantMap{ { QStringLiteral("nickname"), row->nickname },
            { QStringLiteral("rakeTotal"), row->rakeTotal }, { QStringLiteral("slotLottoNet"), row->slotLottoNet },
            { QStringLiteral("lottoColor"), QColor::fromRgb(AgentRules::netColor(row->slotLottoNet)) } });
    return out;
}

} // namespace felt
