#pragma once

#include <QString>

namespace felt {

// Build configuration. The web host and the public site's host are settings:
//   FELT_SERVER_LIST_URL (environment) or QSettings "network/serverListUrl":
//       the whole server-list address; "?nocache=..." is appended by the caller.
//   FELT_PHP_URL (environment) or QSettings "network/phpUrl":
//       the whole web-service base, ending in "/".
//   QSettings "network/webHost": the web host; the base is then https://<host>/poker/php/.
//   QSettings "network/siteHost": the public site's host.
// Without settings both hosts are FELT_DEFAULT_WEB_HOST / FELT_DEFAULT_SITE_HOST of the build.
class PHPConstants {
public:
    PHPConstants() = delete;

    static inline const QString VERSION = QStringLiteral("0.0.28");

    // Login types (the values ServerConnection sends).
    static constexpr int LOGIN_TYPE_MOBILE_IOS = 2;
    static constexpr int LOGIN_TYPE_MOBILE_ANDROID = 3;
    static constexpr int LOGIN_TYPE_MOBILE_DEV = 4;

    // 4 in a debug build, else 3 on Android, 2 on iOS, -1 elsewhere.
    // What this build is: a debug build, and for which mobile system.
    struct BuildKind {
        bool debugBuild = false;
        bool android = false;
        bool ios = false;
    };
    static constexpr BuildKind buildKind()
    {
        BuildKind k;
#ifdef QT_DEBUG
        k.debugBuild = true;
#endif
#ifdef Q_OS_ANDROID
        k.android = true;
#endif
#ifdef Q_OS_IOS
        k.ios = true;
#endif
        return k;
    }
    static int getServerConnectionLoginType();
    static int loginTypeFor(bool debugBuild, bool android, bool ios);
    static inline const int LOGIN_TYPE = getServerConnectionLoginType();

    static QString PHP_URL();
    static QString GAME_SERVER_LIST_IP();
    static QString REGISTER_URL();
    static QString FORGOT_PASSWORD_URL();
    static QString FORGOT_USERNAME_URL();
    static QString UPDATE_AVATAR_URL();
    static QString PRIVACY_POLICY_URL();
    static QString USER_MANUAL_URL();

    // Joins last and first name in the sign-up form's check value; the
    // registration endpoint uses the same one. Not a secret.
    static inline const QString SIGNUP_HASH_SEPARATOR = QStringLiteral("|");

    static constexpr bool IS_DEBUG = false;
    static constexpr bool PUSH_NOTIFICATIONS_IS_SANDBOX = false;
    static constexpr bool SLOT_LOTTO_VISIBLE = true;

    static inline const QString DEBUG_LOCAL_EMULATOR = QStringLiteral("DEBUG_LOCAL_EMULATOR");
    static inline const QString ANDROID = QStringLiteral("ANDROID");
    static inline const QString IOS = QStringLiteral("IOS");
    static inline const QString GPS_LOCATION_TYPE = IOS;
};

} // namespace felt
