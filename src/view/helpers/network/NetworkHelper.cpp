#include "view/helpers/network/NetworkHelper.h"

#include "view/helpers/PopupManager.h"

namespace felt {

namespace {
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

void NetworkHelper::showLogin()
{
    if (hooks().login)
        hooks().login();
    else
        PopupManager::instance()->pop(QStringLiteral("LoginDialog"));
}

ServerConnection* NetworkHelper::connection()
{
    ConnectionSource* s = source();
    ServerConnection* c = s ? s->anyConnection() : nullptr;
    if (c && s->isConnected(c))
        return c;
    showNetworkError();
    return nullptr;
}

ServerConnection* NetworkHelper::loggedInConnection(bool)
{
    if (!connection())
        return nullptr;
    ConnectionSource* s = source();
    if (!s->isPlayerLoggedIn()) {
        showLogin();
        return nullptr;
    }
    ServerConnection* c = s->anyLoggedInConnection();
    if (c && s->isConnected(c))
        return c;
    showNetworkError();
    return nullptr;
}

} // namespace felt
