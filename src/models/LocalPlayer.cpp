/*
 * Keeps the player's remember-me record and language choice between runs. The language goes to
 * plain storage; the record goes to protected storage, which answers through callbacks, and a copy
 * in memory serves rememberMe_get. A load can be started at once or deferred until someone needs
 * it, and those who wait for it are released by its end or by a time limit. A choice made during a
 * load takes precedence in memory over the record that the load finds.
 */
#include "models/LocalPlayer.h"

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/KeychainSecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTimer>

#include <memory>

Q_LOGGING_CATEGORY(lcSession, "felt.session")

namespace felt {

namespace {

struct Storage {
    // These two pointers do not own their stores: they point to what setStorage was given, which
    // must outlive its use here, or to the default stores below.
    KeyValueStore* plain = nullptr;
    SecretStore* secrets = nullptr;
    std::unique_ptr<KeyValueStore> ownPlain;
    std::unique_ptr<KeychainSecretStore> ownSecrets;

    // Empty both before a load and when there is no record; the loaded flag tells the two apart.
    std::optional<LoggedInRememberModel> remembered;
    bool loaded = false;
    bool changedWhileLoading = false;
    // Also true while a load is only deferred, so that waiters queue instead of running at once.
    bool loading = false;
    bool deferred = false; // loading, but protected storage not asked yet
    bool sessionOnly = false; // protected storage answered that it can't keep it
    // Each waiter is shared with its timer. Whichever comes first empties the function, and the
    // other then finds nothing to call.
    QList<std::shared_ptr<std::function<void()>>> waiting;
    unsigned generation = 0; // a reset forgets answers to earlier requests
};

Storage& storage()
{
    static Storage s;
    return s;
}

// A default store is made only when no store was set, and is kept for later use.
KeyValueStore& plainStore()
{
    Storage& s = storage();
    if (!s.plain) {
        if (!s.ownPlain)
            s.ownPlain = std::make_unique<SettingsKeyValueStore>();
        s.plain = s.ownPlain.get();
    }
    return *s.plain;
}

SecretStore& secretStore()
{
    Storage& s = storage();
    if (!s.secrets) {
        if (!s.ownSecrets)
            s.ownSecrets = std::make_unique<KeychainSecretStore>(QStringLiteral("felt"));
        s.secrets = s.ownSecrets.get();
    }
    return *s.secrets;
}

// Takes note of protected storage that can't keep anything.
bool unavailable(SecretStore::Result result)
{
    if (result != SecretStore::Result::Unavailable)
        return false;
    // Only reset turns this off again; a later answer of another kind leaves it set.
    storage().sessionOnly = true;
    return true;
}

void reportWrite(SecretStore::Result result)
{
    if (unavailable(result))
        qCInfo(lcSession) << "No protected storage is available: remember-me is kept for this session only";
}

void reportRemove(SecretStore::Result result)
{
    if (unavailable(result))
        qCInfo(lcSession) << "No protected storage is available: no stored remember-me record was removed";
}

// The old record may be a map or JSON text. A map gives a record even when keys are missing, with
// empty texts and false flags, but text that is not a JSON object gives none.
std::optional<LoggedInRememberModel> legacyRecord(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = stored.toMap();
        return LoggedInRememberModel(map.value(QStringLiteral("username")).toString(),
                                     map.value(QStringLiteral("password")).toString(),
                                     map.value(QStringLiteral("isRemember")).toBool(),
                                     map.value(QStringLiteral("isKeepLoggedIn")).toBool());
    }
    return LoggedInRememberModel::fromJson(stored.toString());
}

void finishLoading()
{
    Storage& s = storage();
    // The flag falls and the list is emptied before a waiter runs, so a waiter that calls
    // whenRememberMeLoaded again is served at once and cannot alter the list being walked.
    s.loading = false;
    const auto waiting = std::exchange(s.waiting, {});
    for (const auto& w : waiting)
        if (*w)
            std::exchange(*w, {})();
}

} // namespace

// The keys must stay the same as those in fromJson, or records already stored lose their values.
QString LoggedInRememberModel::toJson() const
{
    const QJsonObject o{
        {QStringLiteral("username"), username},
        {QStringLiteral("password"), password},
        {QStringLiteral("isRemember"), isRemember},
        {QStringLiteral("isKeepLoggedIn"), isKeepLoggedIn},
    };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Only unreadable JSON or a non-object gives no record. A missing key does not fail: an object
// with just "isRemember": true gives empty texts and isKeepLoggedIn false.
std::optional<LoggedInRememberModel> LoggedInRememberModel::fromJson(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    return LoggedInRememberModel(o.value(QStringLiteral("username")).toString(),
                                 o.value(QStringLiteral("password")).toString(),
                                 o.value(QStringLiteral("isRemember")).toBool(),
                                 o.value(QStringLiteral("isKeepLoggedIn")).toBool());
}

KeyValueStore& LocalPlayer::plainStorage() { return plainStore(); }

SecretStore& LocalPlayer::secretStorage() { return secretStore(); }

// False also means that no request has been answered yet.
bool LocalPlayer::isRememberMeSessionOnly() { return storage().sessionOnly; }

// Passing null brings back the default store at the next use. Requests already sent are not
// repeated on the new store.
void LocalPlayer::setStorage(KeyValueStore* plain, SecretStore* secrets)
{
    storage().plain = plain;
    storage().secrets = secrets;
}

void LocalPlayer::loadRememberMe(std::function<void()> done)
{
    Storage& s = storage();
    // A deferred load keeps what the player chose while it waited.
    if (!s.deferred)
        s.changedWhileLoading = false;
    s.loading = true;
    s.deferred = false;
    const unsigned generation = s.generation;

    // A record that earlier versions left in plain storage moves to protected
    // storage; the plain copy goes whether or not the move succeeds.
    KeyValueStore& plain = plainStore();
    if (plain.contains(REMEMBER_LEGACY_KEY)) {
        const std::optional<LoggedInRememberModel> legacy = legacyRecord(plain.value(REMEMBER_LEGACY_KEY));
        plain.remove(REMEMBER_LEGACY_KEY);
        plain.sync();
        // An old record that could not be read falls through to the protected one below.
        if (legacy) {
            if (!s.changedWhileLoading)
                s.remembered = legacy;
            s.loaded = true;
            secretStore().write(REMEMBER_ENTRY, legacy->toJson(), [](SecretStore::Result r) {
                unavailable(r);
                if (r != SecretStore::Result::Ok)
                    qCInfo(lcSession) << "The old remember-me record could not be moved to protected storage;"
                                         " it was removed from plain storage";
            });
            // Loading counts as finished without waiting for the write's answer. The caller's
            // function runs while the loading flag is still set, so a waiter it adds is queued and
            // released by finishLoading just after.
            if (done)
                done();
            finishLoading();
            return;
        }
    }

    secretStore().read(REMEMBER_ENTRY, [generation, done](SecretStore::Result r, const QString& value) {
        Storage& st = storage();
        // An answer to a request made before a reset is dropped whole, and its done function is
        // not called.
        if (generation != st.generation)
            return;
        // Any result other than Ok leaves no record, yet the load still counts as finished, so
        // waiters are not held up by a failure.
        if (!st.changedWhileLoading)
            st.remembered = r == SecretStore::Result::Ok ? LoggedInRememberModel::fromJson(value) : std::nullopt;
        if (unavailable(r))
            qCInfo(lcSession) << "No protected storage is available: remember-me is not kept between runs";
        st.loaded = true;
        if (done)
            done();
        finishLoading();
    });
}

// Marks a load as pending without asking protected storage. Choices made from here on are kept
// when the load really starts.
void LocalPlayer::deferRememberMe()
{
    Storage& s = storage();
    if (s.loading)
        return;
    s.changedWhileLoading = false;
    s.loading = true;
    s.deferred = true;
}

void LocalPlayer::loadDeferredRememberMe()
{
    // loadRememberMe clears the deferred flag, so repeated calls start the load only once.
    if (storage().deferred)
        loadRememberMe();
}

void LocalPlayer::whenRememberMeLoaded(std::function<void()> then, int boundMs)
{
    if (!then)
        return;
    loadDeferredRememberMe();
    Storage& s = storage();
    // With no load under way the function runs at once, even if none was ever requested; the
    // record may then be empty.
    if (!s.loading) {
        then();
        return;
    }
    auto waiter = std::make_shared<std::function<void()>>(std::move(then));
    s.waiting.append(waiter);
    // With a limit of 3000, an answer after 1 second runs the function and the timer finds it
    // empty. If the answer takes 5 seconds, the timer runs it at 3 and finishLoading skips it.
    QTimer::singleShot(boundMs, [waiter] {
        if (*waiter) {
            qCInfo(lcSession) << "Protected storage did not answer in time: going on without the remember-me record";
            std::exchange(*waiter, {})();
        }
    });
}

bool LocalPlayer::isRememberMeLoaded()
{
    return storage().loaded;
}

void LocalPlayer::rememberMe_create()
{
    // With both choices off there is nothing to keep, so an existing record is removed instead.
    if (!rememberMe_isRemember && !rememberMe_isKeepLoggedIn) {
        rememberMe_delete();
        return;
    }
    Storage& s = storage();
    s.changedWhileLoading = true;
    // The copy in memory changes before the write is answered, so rememberMe_get returns the new
    // record at once, even if storage cannot keep it.
    s.remembered = LoggedInRememberModel(rememberMe_username, rememberMe_password, rememberMe_isRemember,
                                         rememberMe_isKeepLoggedIn);
    secretStore().write(REMEMBER_ENTRY, s.remembered->toJson(), reportWrite);
}

void LocalPlayer::rememberMe_delete()
{
    Storage& s = storage();
    // Without this flag, a read still under way would bring the deleted record back into memory.
    s.changedWhileLoading = true;
    s.remembered.reset();
    secretStore().remove(REMEMBER_ENTRY, reportRemove);
}

std::optional<LoggedInRememberModel> LocalPlayer::rememberMe_get()
{
    return storage().remembered;
}

void LocalPlayer::language_create(const QString& languageId)
{
    // An empty id stands for no choice, here as in language_get.
    if (languageId.isEmpty()) {
        language_delete();
        return;
    }
    KeyValueStore& plain = plainStore();
    plain.setValue(LANGUAGE_KEY, languageId);
    plain.sync();
}

void LocalPlayer::language_delete()
{
    KeyValueStore& plain = plainStore();
    plain.remove(LANGUAGE_KEY);
    plain.sync();
}

std::optional<QString> LocalPlayer::language_get()
{
    KeyValueStore& plain = plainStore();
    if (!plain.contains(LANGUAGE_KEY))
        return std::nullopt;
    const QString id = plain.value(LANGUAGE_KEY).toString();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

// Puts the state in memory back to its starting values; the stored record and language are not
// removed.
void LocalPlayer::reset()
{
    username.clear();
    password.clear();
    nickname.clear();
    avatar = QString();
    sound = true;
    isLoggedIn = false;
    isConnected = false;
    rememberMe_username.clear();
    rememberMe_password.clear();
    rememberMe_isRemember = false;
    rememberMe_isKeepLoggedIn = false;
    Storage& s = storage();
    // The default stores themselves are kept, and the next use points to them again.
    s.plain = nullptr;
    s.secrets = nullptr;
    s.remembered.reset();
    s.loaded = false;
    s.changedWhileLoading = false;
    s.loading = false;
    s.deferred = false;
    s.sessionOnly = false;
    s.waiting.clear();
    // Raised and not set to zero: a read begun at generation 0 then finds 1 and gives up before it
    // touches the new state.
    ++s.generation;
}

} // namespace felt
