/*
 * Hands out a connection only after checking it, and shows the matching dialog itself when there
 * is none to hand out. The guards ask one replaceable connection source and report through two
 * replaceable openers; these three sit in one function-local static, so a replacement holds for
 * the whole process. The login guard runs the plain guard first, so a player without a connection
 * sees the network error and not the login dialog.
 */
#include "view/helpers/network/NetworkHelper.h"

#include "models/LocalPlayer.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "Loc.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"

#include <QPointer>
#include <QQuickItem>

namespace felt {

namespace {
// The live connections and the player's login.
class RegistrySource : public ConnectionSource {
public:
    ServerConnection* anyConnection() override { return ServerConnectionManager::getAnyConnection(); }
    ServerConnection* anyLoggedInConnection() override { return ServerConnectionManager::getAnyLoggedInConnection(); }
    bool isConnected(ServerConnection* c) override { return c && c->isConnected; }
    bool isPlayerLoggedIn() override { return LocalPlayer::isLoggedIn; }
};

struct Hooks {
    std::shared_ptr<ConnectionSource> source;
    std::function<void()> login;
    std::function<void()> networkError;
};
Hooks& hooks()
{
    static Hooks h;
    return h;
}
} // namespace

void NetworkHelper::setSource(std::shared_ptr<ConnectionSource> source)
{
    hooks().source = std::move(source);
}

ConnectionSource* NetworkHelper::source()
{
    // The default is made on demand, also after setSource(nullptr), so the result is not null. The
    // hooks own the object: the raw pointer holds only until another source is set.
    if (!hooks().source)
        hooks().source = std::make_shared<RegistrySource>();
    return hooks().source.get();
}

void NetworkHelper::setLoginDialogOpener(std::function<void()> open)
{
    hooks().login = std::move(open);
}

void NetworkHelper::setNetworkErrorOpener(std::function<void()> open)
{
    hooks().networkError = std::move(open);
}

void NetworkHelper::showNetworkError()
{
    if (hooks().networkError)
        hooks().networkError();
    else
        PopupManager::instance()->pop(QStringLiteral("NetworkErrorDialog"));
}

void NetworkHelper::showWebServiceError()
{
    PopupManager::instance()->pop(QStringLiteral("NetworkErrorDialog"),
        { { QStringLiteral("messageKey"), QStringLiteral("WebServiceErrorMessage") } });
}

void NetworkHelper::showRefusedReply()
{
    // The QPointer turns null when the alert item is destroyed, so a closed alert doesn't block
    // the next one. With three refused screens, the first call opens the alert and the other two
    // return while it is up.
    static QPointer<QQuickItem> shown;
    if (shown && PopupManager::instance()->isPopUp(shown))
        return;
    shown = UIHelper::alert(Loc(QStringLiteral("WebServiceErrorMessage")), Loc(QStringLiteral("Error")));
}

void NetworkHelper::showLogin()
{
    if (hooks().login)
        hooks().login();
    else
        PopupManager::instance()->pop(QStringLiteral("LoginDialogView"));
}

ServerConnection* NetworkHelper::connection()
{
    ConnectionSource* s = source();
    ServerConnection* c = s->anyConnection();
    if (c && s->isConnected(c))
        return c;
    showNetworkError();
    return nullptr;
}

ServerConnection* NetworkHelper::loggedInConnection(bool)
{
    // The failed guard has shown its dialog already; a second one here would stack on it.
    if (!connection())
        return nullptr;
    ConnectionSource* s = source();
    if (!s->isPlayerLoggedIn()) {
        showLogin();
        return nullptr;
    }
    // The player can be logged in while no connection is, so this case ends in the network error,
    // not in the login dialog.
    ServerConnection* c = s->anyLoggedInConnection();
    if (c && s->isConnected(c))
        return c;
    showNetworkError();
    return nullptr;
}

} // namespace felt
