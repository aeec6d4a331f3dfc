/*
 * Builds the web addresses the client uses and picks the login type of the build. Addresses are
 * worked out again on each call, from the environment, then the stored settings, then the build's
 * default host, so a changed setting takes effect at the next call.
 */
#include "PHPConstants.h"

#include <QSettings>

#ifndef FELT_DEFAULT_WEB_HOST
#define FELT_DEFAULT_WEB_HOST "localhost"
#endif
#ifndef FELT_DEFAULT_SITE_HOST
#define FELT_DEFAULT_SITE_HOST FELT_DEFAULT_WEB_HOST
#endif

namespace felt {

namespace {

// An empty environment variable counts as unset. QSettings() finds its store by the application's
// organization and name, so those must be set before the first lookup. A null env skips the
// environment; an empty result tells the caller to use its default.
QString setting(const char* env, const QString& key)
{
    const QString fromEnv = env ? qEnvironmentVariable(env) : QString();
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QSettings().value(key).toString();
}

QString siteUrl(const QString& page)
{
    QString host = setting(nullptr, QStringLiteral("network/siteHost"));
    if (host.isEmpty())
        host = QStringLiteral(FELT_DEFAULT_SITE_HOST);
    return QStringLiteral("https://") + host + QLatin1Char('/') + page;
}

} // namespace

int PHPConstants::loginTypeFor(bool debugBuild, bool android, bool ios)
{
    // Debug is tested first, so a debug build for Android gives 4, not 3.
    if (debugBuild)
        return LOGIN_TYPE_MOBILE_DEV;
    if (android)
        return LOGIN_TYPE_MOBILE_ANDROID;
    if (ios)
        return LOGIN_TYPE_MOBILE_IOS;
    return -1;
}

int PHPConstants::getServerConnectionLoginType()
{
    constexpr BuildKind k = buildKind();
    return loginTypeFor(k.debugBuild, k.android, k.ios);
}

QString PHPConstants::PHP_URL()
{
    QString base = setting("FELT_PHP_URL", QStringLiteral("network/phpUrl"));
    if (!base.isEmpty())
        return base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    QString host = setting(nullptr, QStringLiteral("network/webHost"));
    if (host.isEmpty())
        host = QStringLiteral(FELT_DEFAULT_WEB_HOST);
    return QStringLiteral("https://") + host + QStringLiteral("/poker/php/");
}

QString PHPConstants::GAME_SERVER_LIST_IP()
{
    const QString list = setting("FELT_SERVER_LIST_URL", QStringLiteral("network/serverListUrl"));
    // A configured list address is used whole; PHP_URL's base plays no part in it.
    if (!list.isEmpty())
        return list;
    return PHP_URL() + QStringLiteral("getNetwork.php");
}

QString PHPConstants::REGISTER_URL() { return PHP_URL() + QStringLiteral("register/"); }
QString PHPConstants::FORGOT_PASSWORD_URL() { return PHP_URL() + QStringLiteral("forgotPassword/"); }
QString PHPConstants::FORGOT_USERNAME_URL() { return PHP_URL() + QStringLiteral("forgotUsername/"); }
QString PHPConstants::UPDATE_AVATAR_URL() { return PHP_URL() + QStringLiteral("updateAvatar.php"); }
QString PHPConstants::PRIVACY_POLICY_URL() { return siteUrl(QStringLiteral("privacypolicy/")); }
QString PHPConstants::USER_MANUAL_URL() { return siteUrl(QStringLiteral("user-manual/")); }

} // namespace felt
