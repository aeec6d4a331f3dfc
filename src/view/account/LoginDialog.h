#pragma once

#include "events/EventListener.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The behaviour of the login dialog: the two checks, the login on every
// connection, and the replies. The credentials themselves are committed to the
// session by the connection layer when a server confirms the login, so closing
// this dialog (or opening another) never changes them.
class LoginDialog : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
    Q_PROPERTY(QString currentStateVesk READ currentStateVesk NOTIFY stateChanged)
    Q_PROPERTY(QString rememberedUsername READ rememberedUsername CONSTANT)
    Q_PROPERTY(QString rememberedPassword READ rememberedPassword CONSTANT)
    Q_PROPERTY(bool rememberedIsRemember READ rememberedIsRemember CONSTANT)
public:
    explicit LoginDialog(QObject* parent = nullptr);
    ~LoginDialog() override;

    // A new dialog, modal and centred.
    static QQuickItem* pop(const QString& message = QString());

    QQuickItem* dialog() const { return m_dialog; }
    void setDialog(QQuickItem* d);
    QString currentStateVesk() const { return m_state; }
    QString rememberedUsername() const;
    QString rememberedPassword() const;
    bool rememberedIsRemember() const;

    // Whether a ticked remember-me box keeps the record for this session only
    // (no protected storage); the box's state is passed so a binding on it
    // asks again whenever it changes.
    Q_INVOKABLE bool rememberIsSessionOnly(bool isRemember) const;

    // "" when the login went out, else which field failed its check.
    Q_INVOKABLE QString login(const QString& username, const QString& password, bool isRemember);
    Q_INVOKABLE void setup(const QString& message = QString());
    Q_INVOKABLE void closeDialog();
    // The forgot links: their dialog above this one, which stays open.
    Q_INVOKABLE void openForgotUsername();
    Q_INVOKABLE void openForgotPassword();
    // The registration screen, opened by the join link, the home screen and the drawer.
    static void openRegisterScreen();
    // The join link: this dialog goes, the registration screen opens.
    Q_INVOKABLE void join();
    // Debug builds only: the quick-login test accounts from the settings
    // (debug/quickLogin<N>/username and .../password); empty elsewhere.
    Q_INVOKABLE QVariantList debugAccounts() const;

signals:
    void dialogChanged();
    void stateChanged();

private:
    void setState(const QString& s);
    QPointer<QQuickItem> m_dialog;
    QString m_state = QStringLiteral("state1");
    bool m_closing = false;
};

} // namespace felt
