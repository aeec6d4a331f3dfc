#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace felt {

class ServerConnection;

// Where the guards find connections and the login state.
class ConnectionSource {
public:
    virtual ~ConnectionSource() = default;
    // First registered connection that is connected, or none.
    virtual ServerConnection* anyConnection() = 0;
    // First registered connection that is connected and logged in, or none.
    virtual ServerConnection* anyLoggedInConnection() = 0;
    virtual bool isConnected(ServerConnection* c) = 0;
    virtual bool isPlayerLoggedIn() = 0;
};

// The connection guards: lobby, account and room controls get a usable
// connection here before they send, or none, in which case the guard has
// already shown the network-error dialog or the login dialog. Each failing
// call shows a new dialog.
class NetworkHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static NetworkHelper* create(QQmlEngine*, QJSEngine*) { return new NetworkHelper; }

    static ServerConnection* connection();
    static ServerConnection* loggedInConnection(bool unused = true);

    // For QML controls: runs the guard and tells whether a connection exists.
    Q_INVOKABLE bool connectionAvailable() const { return connection() != nullptr; }
    Q_INVOKABLE bool loggedInConnectionAvailable() const { return loggedInConnection() != nullptr; }

    // The registry of live connections unless a test installs its own.
    static void setSource(std::shared_ptr<ConnectionSource> source);
    static ConnectionSource* source();
    // What the guard does when the player is not logged in (default: pop the
    // login dialog) and when no connection is usable (default: pop the
    // network-error dialog).
    static void setLoginDialogOpener(std::function<void()> open);
    static void setNetworkErrorOpener(std::function<void()> open);
    static void showNetworkError();
    // The same dialog for a request to the web service that got no answer: it
    // says the service could not be reached, not that no game server is connected.
    static void showWebServiceError();
    // The error alert of a screen whose reply the decoder refused: the
    // service-error text. One at a time, however many screens were waiting.
    static void showRefusedReply();
    static void showLogin();
};

} // namespace felt
