#pragma once

#include "view/account/RegisterForm.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <QJsonObject>
#include <QVariantMap>

namespace felt {

// The sign-up form: live availability checks of user name and nickname on a
// game server, the local checks, and the web request. The outcome of a request
// is handled by SignupService, which outlives the screen; the screen only
// shows what it says about its fields.
class RegisterScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    // Field name -> error text; a field without an entry shows none.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(bool errorLabelVisible READ errorLabelVisible NOTIFY errorsChanged)
public:
    explicit RegisterScreen(QObject* parent = nullptr);
    ~RegisterScreen() override;

    static QString getTag() { return QStringLiteral("RegisterScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::HOME; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    QVariantMap errors() const { return m_errors; }
    bool errorLabelVisible() const { return m_errorLabelVisible; }
    QString errorOf(const QString& field) const { return m_errors.value(field).toString(); }

    // Every change of the user-name, nickname and confirmation fields.
    Q_INVOKABLE void usernameChanged(const QString& text);
    Q_INVOKABLE void nicknameChanged(const QString& text);
    Q_INVOKABLE void confirmChanged(const QString& password, const QString& confirmation);
    // The register button, with the field texts as typed.
    Q_INVOKABLE void submit(const QVariantMap& fields, bool privacyChecked);
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

    // From SignupService, while the screen exists.
    void replyReceived(const QJsonObject& reply);
    void requestFailed();

signals:
    void errorsChanged();

protected:
    void initialize() override;

private:
    void setError(const QString& field, const QString& text);
    void setErrorLabelVisible(bool v);
    QVariantMap m_errors;
    bool m_errorLabelVisible = false;
    QString m_username; // trimmed, as last typed
    QString m_nickname;
};

// Sends sign-ups and handles their outcome, whether or not the screen that
// sent one is still there.
class SignupService {
public:
    SignupService() = delete;
    static void submit(const RegisterForm& form, RegisterScreen* screen);
    static void handleReply(const QJsonObject& reply, RegisterScreen* screen);
};

} // namespace felt
