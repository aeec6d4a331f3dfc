/*
 * Handles what the user does on a room's agent list: a tap opens the agent's statistics, and the
 * host can add or delete agents. Adding goes through a small dialog, deleting through a yes/no
 * question, and both end in a request to the server. Neither changes the list held here, which
 * belongs to the base class.
 */
#include "view/privateRoom/agents/PRAgentsScreen.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/RoomRights.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/helpers/validation/ValidateHelper.h"
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"

#include <QPointer>

namespace felt {

PRAgentsScreen::PRAgentsScreen(QObject* parent)
    : RoomAgentListScreen(parent)
{
}

PRAgentsScreen::~PRAgentsScreen() { dispose(); }

QString PRAgentsScreen::getTag(int roomTypeID, int roomID)
{
    // For room type 1 and room 7 this gives "AgentScreen: roomTypeID: 1 roomID:7", so each room
    // has its own tag, while the role and room name play no part in it.
    return QStringLiteral("AgentScreen: roomTypeID: ") + QString::number(roomTypeID) + QStringLiteral(" roomID:")
        + QString::number(roomID);
}

QString PRAgentsScreen::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr PRAgentsScreen::screenConfig(int roomTypeID, int roomID, const QString& roomName, int roleID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("PRAgentsScreenView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), true, [=](QQuickItem* screen) {
            // The cast gives null when the view's logic is of another class, and the setup is then
            // skipped.
            if (auto* logic = qobject_cast<PRAgentsScreen*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, roomName, roleID);
        });
}

void PRAgentsScreen::setup(int roomTypeID, int roomID, const QString& roomName, int roleID)
{
    RoomIdentityScreen::setup(roomTypeID, roomID, roomName, QString(), roleID);
}

void PRAgentsScreen::listCmp_triggeredHandler(int row)
{
    // With three agents, row 2 selects the last one, while row 3 or -1 clears the selection and
    // opens nothing. The shared pointer keeps the chosen record alive even if the list is replaced
    // later.
    m_selected = row >= 0 && row < m_agents.size() ? m_agents[row] : nullptr;
    if (!m_selected)
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRAgentsStatsScreen::screenConfig(m_roomTypeID, m_roomID, m_selected->id, m_selected->agentName));
}

void PRAgentsScreen::addAgentButton_triggeredHandler()
{
    // The right is tested here as well as in the view, since a view can call an invokable method
    // whether or not its button is shown.
    if (!isHostOptionsVisible())
        return;
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("PRAgentsAddDialogView"));
    if (!item)
        return;
    // The dialog must know its room before it is shown, because ok() sends these two ids and they
    // start as 0.
    if (auto* logic = qobject_cast<PRAgentsAddDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(m_roomTypeID, m_roomID);
    pm->addPopUp(item, true, true);
}

void PRAgentsScreen::deleteButton_triggeredHandler(int row)
{
    // Deleting is the host's; a deleted agent has nothing left to delete.
    if (!isHostOptionsVisible() || row < 0 || row >= m_agents.size() || m_agents[row]->isDeleted)
        return;
    // The record is held rather than the row, because the list may be reloaded while the question
    // is open. Row 1 could then be a different agent from the one the host was asked about.
    const std::shared_ptr<PrivateRoom_Agent_Model> agent = m_agents[row];
    QPointer<PRAgentsScreen> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("DeleteAgentConfirmation?")), Loc(QStringLiteral("Confirm")),
        [self, agent](bool yes) {
            // The answer can come long after the question. The QPointer is null once the screen is
            // destroyed, and isDisposed() covers a screen that is disposed but still exists as an
            // object.
            if (!yes || !self || self->isDisposed())
                return;
            // The connection is looked up when the answer comes, not kept from the time of the
            // question, as it may have changed in between.
            if (ServerConnection* c = NetworkHelper::connection())
                MessageDispatcher::privateRooms_agents_delete(
                    c->nio, c->playerID, agent->roomTypeID, agent->roomID, agent->id);
        });
}

// ---- the add dialog ----

void PRAgentsAddDialog::setup(int roomTypeID, int roomID)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
}

void PRAgentsAddDialog::ok(QObject* agentNameInput)
{
    if (!agentNameInput || !ValidateHelper::validateTextInput(agentNameInput, true, QVariant()))
        return;
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_agents_add(
            c->nio, c->playerID, m_roomTypeID, m_roomID, ValidateHelper::textOf(agentNameInput));
    close();
}

} // namespace felt
