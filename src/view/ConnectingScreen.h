#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

class ServerConnection;

// Loads the game-server list, connects and, at the first server that passes
// the version check, opens the screen it was given.
class ConnectingScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    // First pauses before the list is loaded again: after a failed load, after a
    // list without a server to try, and without any answer from the servers
    // tried. Further reloads of the same outage double them, up to a minute.
    static constexpr double ERROR_RELOAD_SECS = 3;
    static constexpr double NO_SERVER_RELOAD_SECS = 1;
    static constexpr double NO_ANSWER_RELOAD_SECS = 15;

    explicit ConnectingScreen(QObject* parent = nullptr);
    static QString getTag() { return QStringLiteral("ConnectingScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::CONNECTING; }
    static ScreenConfigPtr screenConfig(ScreenConfigPtr connectedScreenConfig);
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    void setup(ScreenConfigPtr next) { connectedScreenConfig = std::move(next); }
    QString message() const { return m_message; }
    void creationComplete() override;

    ScreenConfigPtr connectedScreenConfig;

signals:
    void messageChanged();

protected:
    void initialize() override;

private:
    void setMessage(const QString& m);
    void loadGameServerNetwork();
    void listLoaded();
    void reloadLater(double firstSecs);
    void connected(ServerConnection* c);
    void connectedOpenNextScreen();
    int m_noAnswerId = 0;
    QString m_message;
};

} // namespace felt
