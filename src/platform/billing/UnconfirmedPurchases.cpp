/*
 * Keeps a list of purchases in memory and mirrors it as JSON in protected storage. The stored list
 * is read once, through whenLoaded() or the first add(), and merged with what was added meanwhile;
 * only then does save() write. After that each change rewrites the whole list. Storage answers
 * arrive through callbacks, which check m_alive before they touch the object.
 */
#include "platform/billing/UnconfirmedPurchases.h"

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBilling, "felt.platform.billing")

namespace felt::billing {

namespace {

QJsonObject toJson(const UnconfirmedPurchases::Entry& e)
{
    const Purchase& p = e.purchase;
    // The state is stored as its number, so the order of TxState is part of the stored format:
    // Purchased is 2, and a value inserted before it would change what stored lists mean.
    return { { "kind", e.kind == StoreKind::AppleIap ? "apple" : "google" }, { "username", e.username },
        { "productId", p.productId }, { "error", p.error }, { "errorCode", p.errorCode },
        { "purchaseData", p.purchaseData }, { "signature", p.signature }, { "transactionId", p.transactionId },
        { "transactionReceipt", p.transactionReceipt }, { "state", int(p.state) }, { "time", p.transactionTime } };
}

std::optional<UnconfirmedPurchases::Entry> fromJson(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    UnconfirmedPurchases::Entry e;
    // Any text other than apple, or none, reads as Google Play.
    e.kind = o.value("kind").toString() == QLatin1String("apple") ? StoreKind::AppleIap : StoreKind::GooglePlay;
    e.username = o.value("username").toString();
    Purchase& p = e.purchase;
    p.productId = o.value("productId").toString();
    p.error = o.value("error").toString();
    p.errorCode = o.value("errorCode").toString();
    p.purchaseData = o.value("purchaseData").toString();
    p.signature = o.value("signature").toString();
    p.transactionId = o.value("transactionId").toString();
    p.transactionReceipt = o.value("transactionReceipt").toString();
    const int state = o.value("state").toInt(int(TxState::Purchased));
    // A number outside the enum falls back to Purchased: 3 reads as Failed, but 8 or -1 as
    // Purchased.
    p.state = state >= 0 && state <= int(TxState::NotAllowed) ? TxState(state) : TxState::Purchased;
    p.transactionTime = o.value("time").toDouble();
    // Entries are looked up by player, so one without a username could never be found or retired.
    if (e.username.isEmpty() || p.productId.isEmpty())
        return std::nullopt;
    return e;
}

} // namespace

QList<UnconfirmedPurchases::Entry> UnconfirmedPurchases::parse(const QString& json)
{
    QList<Entry> out;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    // Text that isn't a JSON array gives an empty array here, and so an empty result.
    for (const QJsonValue& v : doc.array())
        if (const auto e = fromJson(v))
            out << *e;
    return out;
}

UnconfirmedPurchases::UnconfirmedPurchases(SecretStore& secrets, KeyValueStore& plain)
    : m_secrets(secrets)
    , m_plain(plain)
{
}

void UnconfirmedPurchases::whenLoaded(std::function<void()> then)
{
    if (m_loaded) {
        if (then)
            then();
        return;
    }
    // An empty function isn't queued, but the load still starts.
    if (then)
        m_waiting << std::move(then);
    load();
}

void UnconfirmedPurchases::load()
{
    // Keeps a second caller from starting another read while the first is under way.
    if (m_loading || m_loaded)
        return;
    m_loading = true;
    // What earlier versions kept in plain storage leaves it now, whatever
    // becomes of it in protected storage.
    QList<Entry> legacy;
    if (m_plain.contains(STORAGE_KEY)) {
        legacy = parse(m_plain.value(STORAGE_KEY).toString());
        m_plain.remove(STORAGE_KEY);
        m_plain.sync();
    }
    // The callback may outlive this object, so it holds only a weak pointer and tests it before
    // using any member.
    const std::weak_ptr<bool> alive = m_alive;
    m_secrets.read(STORAGE_KEY, [this, alive, legacy](SecretStore::Result r, const QString& value) {
        if (!alive.lock())
            return;
        if (r == SecretStore::Result::Unavailable)
            m_sessionOnly = true;
        QList<Entry> stored = r == SecretStore::Result::Ok ? parse(value) : QList<Entry> {};
        stored << legacy;
        loaded(stored);
    });
}

void UnconfirmedPurchases::loaded(const QList<Entry>& stored)
{
    // The stored ones are older than any added while they were read.
    const QList<Entry> added = std::exchange(m_entries, {});
    // Entries are checked against the list as it is rebuilt, so the first copy stays: stored tx-1
    // and tx-2 with added tx-2 and tx-3 give tx-1, tx-2, tx-3 for one player.
    for (const Entry& e : stored)
        if (!contains(e))
            m_entries << e;
    for (const Entry& e : added)
        if (!contains(e))
            m_entries << e;
    m_loading = false;
    // Set before save(), which does nothing until then, and before the waiting functions, so a
    // whenLoaded() call made inside one of them runs at once.
    m_loaded = true;
    save();
    for (const auto& then : std::exchange(m_waiting, {}))
        then();
}

bool UnconfirmedPurchases::contains(const Entry& e) const
{
    // The same id under another player is a different entry. An empty id never matches, so two
    // purchases without ids are both kept.
    for (const Entry& known : m_entries)
        if (known.username == e.username && !e.purchase.transactionId.isEmpty()
            && known.purchase.transactionId == e.purchase.transactionId)
            return true;
    return false;
}

void UnconfirmedPurchases::save()
{
    // Until the stored list is known, writing would replace it.
    if (!m_loaded)
        return;
    const std::weak_ptr<bool> alive = m_alive;
    const auto done = [this, alive](SecretStore::Result r) {
        // Once the flag is set later answers stop here, so the message is logged at most once. The
        // entries themselves stay in memory.
        if (r != SecretStore::Result::Unavailable || !alive.lock() || m_sessionOnly)
            return;
        m_sessionOnly = true;
        qCInfo(lcBilling) << "No protected storage is available: unconfirmed purchases are kept for this session only";
    };
    if (m_entries.isEmpty()) {
        m_secrets.remove(STORAGE_KEY, done);
        return;
    }
    QJsonArray a;
    for (const Entry& e : std::as_const(m_entries))
        a.append(toJson(e));
    // Written at once: the money is already spent.
    m_secrets.write(STORAGE_KEY, QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)), done);
}

void UnconfirmedPurchases::add(const Entry& e)
{
    if (contains(e))
        return;
    m_entries << e;
    // Before loading has finished save() writes nothing, and load() makes sure a read is under way
    // whose loaded() stores this entry too. Afterwards save() writes and load() returns at once.
    save();
    load();
}

QList<UnconfirmedPurchases::Entry> UnconfirmedPurchases::of(const QString& username) const
{
    QList<Entry> out;
    for (const Entry& e : m_entries)
        if (e.username == username)
            out << e;
    return out;
}

bool UnconfirmedPurchases::retireOldest(const QString& username)
{
    // New entries go to the end, so the player's first match is the oldest. With tx-1 and tx-3 for
    // one player and tx-2 for another, retiring for the first leaves tx-2, tx-3.
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].username == username) {
            m_entries.removeAt(i);
            save();
            return true;
        }
    return false;
}

} // namespace felt::billing
