#pragma once

#include "view/dialog/PopupLogic.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

struct ChangePassword_Response;

// The password change: the local checks, the request on a logged-in
// connection and the server's verdict. On success the session, and a stored
// remember-me record, take the new password.
class ChangePasswordDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialog MEMBER m_dialog NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
public:
    explicit ChangePasswordDialog(QObject* parent = nullptr);
    ~ChangePasswordDialog() override;

    bool isLoading() const { return m_loading; }

    // "" when the checks passed (sent, or stopped behind the guard's dialog),
    // else the field that failed: "old", "new" or "repeat".
    Q_INVOKABLE QString ok(const QString& oldPassword, const QString& newPassword, const QString& repeated,
        const QStringList& prompts = {});
    Q_INVOKABLE void cancel();
    void replied(const ChangePassword_Response& r);

signals:
    void changed();

protected:
    bool isWaiting() const override { return m_loading; }

private:
    QPointer<QQuickItem> m_dialog;
    QString m_sentPassword;
    bool m_loading = false;
};

} // namespace felt
