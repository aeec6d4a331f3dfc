#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

// The landing screen: the ways into the game and the login look.
class HomeScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY loginChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY loginChanged)
public:
    explicit HomeScreen(QObject* parent = nullptr);
    static QString getTag() { return QStringLiteral("HomeScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::HOME; }
    static ScreenConfigPtr screenConfig();
    // The room search, which needs a login (the drawer opens it too).
    static ScreenConfigPtr findHomeGameConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    bool isLoggedIn() const { return m_loggedIn; }
    QString nickname() const { return m_nickname; }
    void creationComplete() override;

    Q_INVOKABLE void playNow();
    Q_INVOKABLE void openPublicLobby();
    Q_INVOKABLE void findHomeGame();
    // The back key: the public lobby, directly.
    Q_INVOKABLE void onBackButton();
    Q_INVOKABLE void login();
    Q_INVOKABLE void createAccount();
    Q_INVOKABLE void playChipsGold();
    Q_INVOKABLE void openAccount();
    Q_INVOKABLE void openUserManual();
    Q_INVOKABLE void onMenuButton();

signals:
    void loginChanged();

protected:
    void initialize() override;

private:
    void set(bool loggedIn, const QString& nickname);
    bool m_loggedIn = false;
    QString m_nickname;
};

} // namespace felt
