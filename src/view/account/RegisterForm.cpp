#include "view/account/RegisterForm.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "util/Utils.h"

namespace felt {

namespace {

QString lengthError(int min, int max)
{
    return LocArg(QStringLiteral("FieldLengthErrorX"), { QString::number(min), QString::number(max) });
}

} // namespace

QHash<QString, QString> RegisterForm::validate() const
{
    QHash<QString, QString> e;
    const QString required = Loc(QStringLiteral("FieldRequiredError"));
    const QString spaces = Loc(QStringLiteral("BeginOrEndWithSpaceCharError"));
    if (password.isEmpty())
        e[QStringLiteral("password")] = required;
    else if (password.size() < 6 || password.size() > 25)
        e[QStringLiteral("password")] = lengthError(6, 25);
    if (username.isEmpty())
        e[QStringLiteral("username")] = required;
    else if (username.size() < 5 || username.size() > 15)
        e[QStringLiteral("username")] = lengthError(5, 15);
    else if (username != Utils::trimStringWhiteSpace(username))
        e[QStringLiteral("username")] = spaces;
    if (passwordConfirm.isEmpty())
        e[QStringLiteral("passwordConfirm")] = required;
    if (nickName.isEmpty())
        e[QStringLiteral("nickName")] = required;
    else if (nickName.size() < 5 || nickName.size() > 15)
        e[QStringLiteral("nickName")] = lengthError(5, 15);
    else if (nickName != Utils::trimStringWhiteSpace(nickName))
        e[QStringLiteral("nickName")] = spaces;
    if (firstName.isEmpty())
        e[QStringLiteral("firstName")] = required;
    if (lastName.isEmpty())
        e[QStringLiteral("lastName")] = required;
    if (email.isEmpty())
        e[QStringLiteral("email")] = required;
    else if (!Utils::isValidEmail(email))
        e[QStringLiteral("email")] = Loc(QStringLiteral("EnterValidEmail"));
    if (password != passwordConfirm)
        e[QStringLiteral("password")] = Loc(QStringLiteral("PasswordsDoNotMatch"));
    return e;
}

QString RegisterForm::secHash(const QString& firstName, const QString& lastName)
{
    return Utils::sha1(lastName + PHPConstants::SIGNUP_HASH_SEPARATOR + firstName);
}

URLRequestHelper::Variables RegisterForm::variables(int signupTypeID) const
{
    return { { QStringLiteral("username"), username }, { QStringLiteral("password"), password },
        { QStringLiteral("passwordConfirm"), passwordConfirm }, { QStringLiteral("nickName"), nickName },
        { QStringLiteral("email"), email }, { QStringLiteral("firstName"), firstName },
        { QStringLiteral("lastName"), lastName }, { QStringLiteral("secHash"), secHash(firstName, lastName) },
        { QStringLiteral("signupTypeID"), QString::number(signupTypeID) } };
}

int RegisterForm::signupTypeFor(bool debugBuild, bool android, bool ios)
{
    if (debugBuild)
        return GameConstants::SIGNUP_TYPE____DEV;
    if (android)
        return GameConstants::SIGNUP_TYPE____ANDROID;
    if (ios)
        return GameConstants::SIGNUP_TYPE____IOS;
    return -1;
}

int RegisterForm::signupTypeID()
{
    constexpr PHPConstants::BuildKind k = PHPConstants::buildKind();
    return signupTypeFor(k.debugBuild, k.android, k.ios);
}

RegisterForm::Placement RegisterForm::serverError(int code, const QString& message)
{
    const QString user = QStringLiteral("username"), pass = QStringLiteral("password"),
                  confirm = QStringLiteral("passwordConfirm"), nick = QStringLiteral("nickName"),
                  mail = QStringLiteral("email"), first = QStringLiteral("firstName"), last = QStringLiteral("lastName"),
                  alert = QStringLiteral("alert");
    switch (code) {
    case 1: case 19: return { alert, message };
    case 2: case 13: case 22: return { user, message };
    case 3: case 14: case 15: return { pass, message };
    case 4: return { confirm, message };
    case 5: case 12: case 21: return { nick, message };
    case 6: return { mail, message };
    case 7: case 17: return { first, message };
    case 8: case 18: return { last, message };
    case 9: return { nick, Loc(QStringLiteral("ENGLISH_CHARS_ONLY_NICKNAME")) };
    case 10: return { user, Loc(QStringLiteral("ENGLISH_CHARS_ONLY_USERNAME")) };
    case 11: return { pass, Loc(QStringLiteral("ENGLISH_CHARS_ONLY_PASSWORD")) };
    case 16: return { mail, Loc(QStringLiteral("EMAIL_INVALID")) };
    case 20: return { alert, Loc(QStringLiteral("SEND_EMAIL_ERROR")) };
    case 23: return { mail, Loc(QStringLiteral("ALREADY_EXISTS_EMAIL")) };
    default: return {};
    }
}

} // namespace felt
