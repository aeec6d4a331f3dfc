/*
 * Runs a password change from the local checks to the server's answer. ok() either names the
 * failing field or raises m_loading, keeps the new password in m_sentPassword and sends the
 * request. replied() takes the password from that copy, updates the session and any remember-me
 * data, then closes the popup. Both paths emit changed(), so that bindings on isLoading follow.
 */
#include "view/lobby/playerAccount/ChangePasswordDialog.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/ChangePassword_Response.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

ChangePasswordDialog::ChangePasswordDialog(QObject* parent)
    : PopupLogic(parent)
{
    bindTyped<std::shared_ptr<ChangePassword_Response>>(LobbyEventDispatcher::CHANGE_PASSWORD,
        [this](const std::shared_ptr<ChangePassword_Response>& r) {
            if (r)
                replied(*r);
        });
    LobbyEventDispatcher::addListener(this);
}

ChangePasswordDialog::~ChangePasswordDialog() { LobbyEventDispatcher::removeListener(this); }

QString ChangePasswordDialog::ok(const QString& oldPassword, const QString& newPassword, const QString& repeated,
    const QStringList& prompts)
{
    // A second press while waiting must not overwrite m_sentPassword, which has to match the
    // pending request.
    if (m_loading)
        return QString();
    // A field still holding its prompt counts as empty. With one prompt given, fields 1 and 2 are
    // only tested for emptiness.
    const auto blank = [&](const QString& text, int i) { return text.isEmpty() || (i < prompts.size() && text == prompts[i]); };
    if (blank(oldPassword, 0))
        return QStringLiteral("old");
    if (blank(newPassword, 1))
        return QStringLiteral("new");
    if (blank(repeated, 2))
        return QStringLiteral("repeat");
    if (newPassword != repeated) {
        UIHelper::alert(Loc(QStringLiteral("NewPasswordsShouldMatch")), Loc(QStringLiteral("Error")));
        return QString();
    }
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return QString();
    // Flag and copy are set before sending, because replied() drops any answer that finds
    // m_loading false.
    m_loading = true;
    m_sentPassword = newPassword;
    emit changed();
    MessageDispatcher::account_passwordChange(c->nio, c->playerID, oldPassword, newPassword, repeated);
    return QString();
}

void ChangePasswordDialog::replied(const ChangePassword_Response& r)
{
    // Only an answer to this dialog's own request.
    if (!m_loading)
        return;
    m_loading = false;
    if (r.isSuccess) {
        UIHelper::alert(Loc(QStringLiteral("Success!")), Loc(QStringLiteral("PasswordChange")));
        LocalPlayer::password = m_sentPassword;
        // A stored record would log the next start in with the old password.
        if (const auto record = LocalPlayer::rememberMe_get()) {
            LocalPlayer::rememberMe_username = record->username;
            LocalPlayer::rememberMe_password = m_sentPassword;
            LocalPlayer::rememberMe_isRemember = record->isRemember;
            LocalPlayer::rememberMe_isKeepLoggedIn = record->isKeepLoggedIn;
            LocalPlayer::rememberMe_create();
        } else if (LocalPlayer::rememberMe_username == LocalPlayer::username) {
            // With no stored record, only the in-memory password of the same account is updated;
            // nothing is stored.
            LocalPlayer::rememberMe_password = m_sentPassword;
        }
        m_sentPassword.clear();
        emit changed();
        cancel();
        return;
    }
    // After a refusal the popup stays open, and ok() can send again.
    m_sentPassword.clear();
    emit changed();
    UIHelper::alert(r.errorMessage, Loc(QStringLiteral("PasswordChange")));
}

void ChangePasswordDialog::cancel()
{
    LobbyEventDispatcher::removeListener(this);
    // m_dialog reads null once its item is destroyed.
    if (m_dialog && PopupManager::instance()->isPopUp(m_dialog))
        PopupManager::instance()->removePopUp(m_dialog, true);
}

} // namespace felt
