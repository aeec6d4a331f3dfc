/*
 * Drives the dialog between two states: the constructor and load() set LOADING, and a reply
 * arriving through the lobby dispatcher reaches view(), which sets LOADED. Replies are not matched
 * to a request, so one can fill a dialog that never called load().
 */
#include "view/misc/scheduledShutdown/ScheduledShutdownDialog.h"

#include "events/LobbyEventDispatcher.h"
#include "models/ScheduledShutdownModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

ScheduledShutdownDialog::ScheduledShutdownDialog(QObject* parent)
    : PopupLogic(parent)
{
    setCurrentStateVesk(LOADING);
    bindTyped<std::shared_ptr<ScheduledShutdownModel>>(LobbyEventDispatcher::SCHEDULED_SHUTDOWN_VIEW,
        [this](const std::shared_ptr<ScheduledShutdownModel>& model) { view(model); });
    LobbyEventDispatcher::addListener(this);
}

ScheduledShutdownDialog::~ScheduledShutdownDialog()
{
    LobbyEventDispatcher::removeListener(this);
}

void ScheduledShutdownDialog::load()
{
    // Only the state goes back; the values of an earlier reply stay in the fields until the next
    // one replaces them.
    setCurrentStateVesk(LOADING);
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::scheduledShutdown_view(c->nio, c->playerID);
}

void ScheduledShutdownDialog::view(const std::shared_ptr<ScheduledShutdownModel>& model)
{
    if (!model)
        return;
    m_scheduledShutdown = model;
    m_isShutdownScheduled = model->isScheduled;
    m_shutdownStartsString = model->shutdownStartsString;
    m_maintenanceEstimateString = model->maintenanceEstimateString;
    // Announced before the state turns to LOADED, so bindings already hold the new values when the
    // loaded look appears.
    emit changed();
    setCurrentStateVesk(LOADED);
}

} // namespace felt
