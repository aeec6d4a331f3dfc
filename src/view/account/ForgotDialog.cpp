#include "view/account/ForgotDialog.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "util/WebForm.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

ForgotDialog::ForgotDialog(QObject* parent)
    : QObject(parent)
{
}

QString ForgotPasswordDialog::endpoint() const { return PHPConstants::FORGOT_PASSWORD_URL(); }
QString ForgotUsernameDialog::endpoint() const { return PHPConstants::FORGOT_USERNAME_URL(); }

QString ForgotDialog::ok(const QString& email, const QString& prompt)
{
    if (m_loading)
        return QString();
    if (email.isEmpty() || email == prompt)
        return Loc(QStringLiteral("FieldsRequired"));
    if (!email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.')))
        return Loc(QStringLiteral("EnterValidEmail"));
    m_loading = true;
    m_errorMessage.clear();
    emit changed();
    QPointer<ForgotDialog> self(this);
    WebForm::post(endpoint(), { { QStringLiteral("email"), email } },
        [self](const QJsonObject& reply) {
            if (self)
                self->replyReceived(reply);
        },
        [self] {
            if (self)
                self->showForm(); // an answer that is not JSON: no message
        },
        [self] {
            if (self)
                self->requestFailed();
        },
        this);
    return QString();
}

void ForgotDialog::replyReceived(const QJsonObject& reply)
{
    m_loading = false;
    if (WebForm::flag(reply, QStringLiteral("isSuccess"))) {
        emit changed();
        UIHelper::alert(Loc(successKey()), Loc(QStringLiteral("Sent")));
        cancel();
        return;
    }
    m_errorMessage = WebForm::text(reply, QStringLiteral("userMessage"));
    emit changed();
}

void ForgotDialog::showForm()
{
    m_loading = false;
    emit changed();
}

void ForgotDialog::requestFailed()
{
    showForm();
    NetworkHelper::showWebServiceError();
}

void ForgotDialog::cancel()
{
    if (m_dialog && PopupManager::instance()->isPopUp(m_dialog))
        PopupManager::instance()->removePopUp(m_dialog, true);
}

} // namespace felt
