/*
 * Shows or hides itself by the status events it hears, and asks for a status on entering a window.
 * Entry is noticed in two places, itemChange and componentComplete, which both lead to
 * addedToStage; m_askedIn keeps them from asking twice.
 */
#include "view/misc/scheduledShutdown/ScheduledUpdateWidget.h"

#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/helpers/PopupManager.h"

namespace felt {

ScheduledUpdateWidget::ScheduledUpdateWidget(QQuickItem* parent)
    : QQuickItem(parent)
{
    bindTyped<bool>(LobbyEventDispatcher::SCHEDULED_SHUTDOWN_STATUS, [this](bool isScheduled) {
        // Visibility is also the place in the header's layout.
        setVisible(isScheduled);
        // Visibility is set on every answer, but the signal marks real changes only: from the
        // start, answers of true, true, false emit it twice.
        if (m_scheduled != isScheduled) {
            m_scheduled = isScheduled;
            emit scheduledChanged();
        }
    });
    LobbyEventDispatcher::addListener(this);
    setVisible(false);
}

ScheduledUpdateWidget::~ScheduledUpdateWidget()
{
    LobbyEventDispatcher::removeListener(this);
}

void ScheduledUpdateWidget::componentComplete()
{
    QQuickItem::componentComplete();
    // Hidden again because a visible value declared in QML is applied after the constructor has
    // run.
    setVisible(false);
    // itemChange skips a window given before completion, so that case is caught up here.
    if (window())
        addedToStage();
}

void ScheduledUpdateWidget::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Screens come back onto the stage when they are shown again: ask each time.
    if (change != ItemSceneChange)
        return;
    if (!value.window)
        m_askedIn.clear();
    else if (isComponentComplete())
        addedToStage();
}

void ScheduledUpdateWidget::addedToStage()
{
    if (!window() || m_askedIn == window())
        return;
    // Noted before the connection is looked at, so an entry without a connected server also counts
    // as asked; the next request follows after leaving the window and coming back.
    m_askedIn = window();
    ServerConnection* c = ServerConnectionManager::getAnyConnection();
    if (c && c->isConnected)
        MessageDispatcher::scheduledShutdown_status(c->nio, c->playerID);
}

void ScheduledUpdateWidget::openDialog()
{
    PopupManager::instance()->pop(QStringLiteral("ScheduledShutdownDialogView"));
}

} // namespace felt
