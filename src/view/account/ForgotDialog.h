#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The two recovery dialogs: one e-mail field, sent to the web service, which
// mails the password help or the user name. The reply of a request is
// skipped when the dialog has gone by then.
class ForgotDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QQuickItem* dialog MEMBER m_dialog NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
public:
    explicit ForgotDialog(QObject* parent = nullptr);

    virtual QString endpoint() const = 0;
    virtual QString successKey() const = 0;

    QString errorMessage() const { return m_errorMessage; }
    bool isLoading() const { return m_loading; }

    // The OK button: "" when the request went out, else the field's error text.
    Q_INVOKABLE QString ok(const QString& email, const QString& prompt);
    Q_INVOKABLE void cancel();

    void replyReceived(const QJsonObject& reply);
    void requestFailed();
    void showForm();

signals:
    void changed();

private:
    QPointer<QQuickItem> m_dialog;
    QString m_errorMessage;
    bool m_loading = false;
};

class ForgotPasswordDialog : public ForgotDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    using ForgotDialog::ForgotDialog;
    QString endpoint() const override;
    QString successKey() const override { return QStringLiteral("CheckEmail"); }
};

class ForgotUsernameDialog : public ForgotDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    using ForgotDialog::ForgotDialog;
    QString endpoint() const override;
    QString successKey() const override { return QStringLiteral("CheckEmailForUsername"); }
};

} // namespace felt
