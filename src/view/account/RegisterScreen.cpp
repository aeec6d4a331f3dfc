#include "view/account/RegisterScreen.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/SignupIsFree_Nickname_Response.h"
#include "events/responses/SignupIsFree_Username_Response.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"
#include "util/WebForm.h"
#include "view/account/PrivacyPolicyScreen.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"

#include <QPointer>

namespace felt {

namespace {
const QStringList kFields = { QStringLiteral("username"), QStringLiteral("password"),
    QStringLiteral("passwordConfirm"), QStringLiteral("nickName"), QStringLiteral("email"),
    QStringLiteral("firstName"), QStringLiteral("lastName") };
}

RegisterScreen::RegisterScreen(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loadedGroup"));
}

RegisterScreen::~RegisterScreen() { dispose(); }

ScreenConfigPtr RegisterScreen::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("RegisterScreenView"), getTag(), getGroupName(), false);
}

void RegisterScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<SignupIsFree_Username_Response>>(LobbyEventDispatcher::SIGNUP_IS_FREE__USERNAME,
        [this](const std::shared_ptr<SignupIsFree_Username_Response>& r) {
            // Only the answer for the text now in the field counts.
            if (!r || r->username != m_username)
                return;
            setError(QStringLiteral("username"),
                r->isFree ? QString() : LocArg(QStringLiteral("Register_UsernameTakenX"), { r->username }));
        });
    bindTyped<std::shared_ptr<SignupIsFree_Nickname_Response>>(LobbyEventDispatcher::SIGNUP_IS_FREE__NICKNAME,
        [this](const std::shared_ptr<SignupIsFree_Nickname_Response>& r) {
            if (!r || r->nickname != m_nickname)
                return;
            setError(QStringLiteral("nickName"),
                r->isFree ? QString() : LocArg(QStringLiteral("Register_NicknameTakenX"), { r->nickname }));
        });
}

void RegisterScreen::setError(const QString& field, const QString& text)
{
    if (m_errors.value(field).toString() == text)
        return;
    if (text.isEmpty())
        m_errors.remove(field);
    else
        m_errors.insert(field, text);
    emit errorsChanged();
}

void RegisterScreen::setErrorLabelVisible(bool v)
{
    if (v == m_errorLabelVisible)
        return;
    m_errorLabelVisible = v;
    emit errorsChanged();
}

void RegisterScreen::usernameChanged(const QString& text)
{
    m_username = Utils::trimStringWhiteSpace(text);
    if (m_username.size() < 5)
        return;
    if (ServerConnection* c = ServerConnectionManager::getAnyConnection())
        MessageDispatcher::signupIsFree_username(c->nio, c->playerID, m_username);
}

void RegisterScreen::nicknameChanged(const QString& text)
{
    m_nickname = Utils::trimStringWhiteSpace(text);
    if (m_nickname.size() < 5)
        return;
    if (ServerConnection* c = ServerConnectionManager::getAnyConnection())
        MessageDispatcher::signupIsFree_nickname(c->nio, c->playerID, m_nickname);
}

void RegisterScreen::confirmChanged(const QString& password, const QString& confirmation)
{
    setError(QStringLiteral("passwordConfirm"), password == confirmation ? QString() : Loc(QStringLiteral("PasswordsDoNotMatch")));
}

void RegisterScreen::submit(const QVariantMap& fields, bool privacyChecked)
{
    if (isDisposed())
        return;
    // A tap while a request is under way sends nothing more.
    if (currentStateVesk() == QLatin1String("loading"))
        return;
    if (!privacyChecked) {
        UIHelper::alert(Loc(QStringLiteral("PrivacyPolicyMustAgree")), Loc(QStringLiteral("Error")));
        return;
    }
    setCurrentStateVesk(QStringLiteral("loading"));
    setErrorLabelVisible(false);
    m_errors.clear();
    emit errorsChanged();

    RegisterForm form;
    form.username = fields.value(QStringLiteral("username")).toString();
    form.password = fields.value(QStringLiteral("password")).toString();
    form.passwordConfirm = fields.value(QStringLiteral("passwordConfirm")).toString();
    form.nickName = fields.value(QStringLiteral("nickName")).toString();
    form.email = fields.value(QStringLiteral("email")).toString();
    form.firstName = fields.value(QStringLiteral("firstName")).toString();
    form.lastName = fields.value(QStringLiteral("lastName")).toString();
    const auto failed = form.validate();
    if (!failed.isEmpty()) {
        for (auto it = failed.cbegin(); it != failed.cend(); ++it)
            m_errors.insert(it.key(), it.value());
        emit errorsChanged();
        setCurrentStateVesk(QStringLiteral("loadedGroup"));
        setErrorLabelVisible(true);
        UIHelper::alert(Loc(QStringLiteral("OneOrMoreErrors")), Loc(QStringLiteral("Error")));
        return;
    }
    SignupService::submit(form, this);
}

void RegisterScreen::replyReceived(const QJsonObject& reply)
{
    setCurrentStateVesk(QStringLiteral("loadedGroup"));
    if (WebForm::flag(reply, QStringLiteral("isSuccess")))
        return;
    setErrorLabelVisible(true);
    const auto where = RegisterForm::serverError(WebForm::integer(reply, QStringLiteral("errorCode"), -1),
        WebForm::text(reply, QStringLiteral("message")));
    if (kFields.contains(where.target))
        setError(where.target, where.text);
}

void RegisterScreen::requestFailed() { setCurrentStateVesk(QStringLiteral("loadedGroup")); }

void RegisterScreen::openPrivacyPolicy()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PrivacyPolicyScreen::screenConfig());
}

void RegisterScreen::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

void RegisterScreen::backPressed()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyScreen::screenConfig());
}

void RegisterScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

void SignupService::submit(const RegisterForm& form, RegisterScreen* screen)
{
    QPointer<RegisterScreen> guard(screen);
    // No context: the outcome is handled even when the screen has gone.
    const auto formBack = [guard] {
        if (guard && !guard->isDisposed())
            guard->requestFailed();
    };
    WebForm::post(PHPConstants::REGISTER_URL(), form.variables(RegisterForm::signupTypeID()),
        [guard](const QJsonObject& reply) { handleReply(reply, guard.data()); },
        formBack, // an answer that is not JSON: the form again, and no word
        [formBack] {
            formBack();
            NetworkHelper::showWebServiceError();
        });
}

void SignupService::handleReply(const QJsonObject& reply, RegisterScreen* screen)
{
    if (screen && screen->isDisposed())
        screen = nullptr;
    if (screen)
        screen->replyReceived(reply);
    if (WebForm::flag(reply, QStringLiteral("isSuccess"))) {
        if (ScreenManager* sm = ScreenManager::instance())
            sm->close(RegisterScreen::getTag(), RegisterScreen::getGroupName(), true);
        ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
        UIHelper::alert(Loc(QStringLiteral("CheckEmailCompleteRegistration")), Loc(QStringLiteral("Register")));
        return;
    }
    UIHelper::alert(Loc(QStringLiteral("OneOrMoreErrors")), Loc(QStringLiteral("Error")));
    const auto where = RegisterForm::serverError(WebForm::integer(reply, QStringLiteral("errorCode"), -1),
        WebForm::text(reply, QStringLiteral("message")));
    if (where.target == QLatin1String("alert"))
        UIHelper::alert(where.text, Loc(QStringLiteral("Error")));
}

} // namespace felt
