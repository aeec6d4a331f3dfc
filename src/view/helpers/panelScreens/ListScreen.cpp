/*
 * Runs a screen's wait for its reply. Creation complete either loads or shows the content at once;
 * a load sets the loading look, sends on a guarded connection and remembers that connection's
 * server. The remembered server later decides which refusals concern the screen.
 */
#include "view/helpers/panelScreens/ListScreen.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/RefusedReplyResponse.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

// Within a destructor this runs the version of this class, not a subclass's override.
ListScreen::~ListScreen() { dispose(); }

void ListScreen::initialize()
{
    listenOnBuses();
    bindReplies();
}

void ListScreen::replyRefused(const RefusedReplyResponse& r)
{
    // The refused message can't say which screen it was for: every screen
    // still waiting for a reply of its kind from that server stops waiting.
    if (!m_requestServer.isEmpty() && r.IP_PORT != m_requestServer)
        return;
    RoomScreen::replyRefused(r);
}

void ListScreen::creationComplete()
{
    RoomScreen::creationComplete();
    m_creationComplete = true;
    if (loadsOnCreation())
        load();
    else
        showContent();
}

void ListScreen::dispose()
{
    if (isDisposed())
        return;
    for (const QString& e : std::as_const(m_boundEvents))
        unbind(e);
    RoomScreen::dispose();
}

ServerConnection* ListScreen::requestConnection() const { return NetworkHelper::loggedInConnection(); }

void ListScreen::load()
{
    if (isDisposed())
        return;
    ServerConnection* c = nullptr;
    // Asked before the look changes, so a screen that keeps its look returns untouched. Other
    // screens leave c null here and ask below, so the guard runs once per load either way.
    if (keepsLookWithoutConnection() && !(c = requestConnection()))
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    clearNoRecords();
    if (c || (c = requestConnection())) {
        m_requestServer = c->IP_Port;
        sendRequest(c);
    }
}

} // namespace felt
