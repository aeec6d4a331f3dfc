#include "view/helpers/panelScreens/ListScreen.h"

#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

ListScreen::~ListScreen() { dispose(); }

void ListScreen::initialize()
{
    listenOnBuses();
    bindReplies();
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
    if (keepsLookWithoutConnection() && !(c = requestConnection()))
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    clearNoRecords();
    if (c || (c = requestConnection()))
        sendRequest(c);
}

} // namespace felt
