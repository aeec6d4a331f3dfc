#pragma once

#include "models/LoggedInRememberModel.h"

#include <QString>

#include <functional>
#include <optional>

namespace felt {

class KeyValueStore;
class SecretStore;

// The client-wide state of the person using the app. One instance per client,
// used on the user-interface thread only.
class LocalPlayer {
public:
    LocalPlayer() = delete;

    // Storage entries.
    static inline const QString REMEMBER_ENTRY = QStringLiteral("LoggedInRememberModel");
    static inline const QString REMEMBER_LEGACY_KEY = QStringLiteral("LoggedInRememberModel/model");
    static inline const QString LANGUAGE_KEY = QStringLiteral("language/language");

    static inline QString username;
    static inline QString password; // memory only, never logged
    static inline QString nickname;
    static inline QString avatar; // null = none
    static inline bool sound = true;
    static inline bool isLoggedIn = false;
    static inline bool isConnected = false;

    static inline QString rememberMe_username;
    static inline QString rememberMe_password;
    static inline bool rememberMe_isRemember = false;
    static inline bool rememberMe_isKeepLoggedIn = false;

    // The stores to use (not owned). Without a call, the application's
    // QSettings and the desktop keychain are used.
    static void setStorage(KeyValueStore* plain, SecretStore* secrets);
    // The plain store in use (the application's settings unless a test set one).
    static KeyValueStore& plainStorage();
    // The protected store in use (the platform's keychain unless a test set one).
    static SecretStore& secretStorage();

    // Reads the remember-me record from protected storage, moving a legacy
    // plain-storage record there first; done runs when the record is known.
    // rememberMe_get answers from what it loaded.
    static void loadRememberMe(std::function<void()> done = {});
    // Start-up's form of it: the record counts as on its way from now on (whoever
    // waits for it waits), and protected storage is asked at
    // loadDeferredRememberMe() or when something first waits for the record,
    // whichever comes first. The keychain's search for its backends is the
    // dearest step start-up has before its first frame, which needs no record.
    static void deferRememberMe();
    static void loadDeferredRememberMe();
    static bool isRememberMeLoaded();
    // Runs then once a started load has its answer, or after boundMs when the
    // store never answers; at once when no load is under way. A deferred load
    // starts here.
    static void whenRememberMeLoaded(std::function<void()> then, int boundMs = REMEMBER_LOAD_BOUND_MS);
    static constexpr int REMEMBER_LOAD_BOUND_MS = 3000;

    // Stores a record of the four rememberMe_ values when the remember or
    // keep-logged-in flag is set; deletes the stored record otherwise.
    static void rememberMe_create();
    static void rememberMe_delete();
    static std::optional<LoggedInRememberModel> rememberMe_get();
    // Whether protected storage has said it can't keep the record: it is then
    // kept for this session only, and the login dialog says so.
    static bool isRememberMeSessionOnly();

    // A non-empty id is stored and committed; an empty one deletes the entry.
    static void language_create(const QString& languageId);
    static void language_delete();
    static std::optional<QString> language_get();

    // Back to the initial values and the default stores, dropping what was loaded (tests).
    static void reset();
};

} // namespace felt
