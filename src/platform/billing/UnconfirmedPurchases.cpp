#include "platform/billing/UnconfirmedPurchases.h"

#include "platform/storage/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace felt::billing {

namespace {

QJsonObject toJson(const UnconfirmedPurchases::Entry& e)
{
    const Purchase& p = e.purchase;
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
    p.state = state >= 0 && state <= int(TxState::NotAllowed) ? TxState(state) : TxState::Purchased;
    p.transactionTime = o.value("time").toDouble();
    if (e.username.isEmpty() || p.productId.isEmpty())
        return std::nullopt;
    return e;
}

} // namespace

UnconfirmedPurchases::UnconfirmedPurchases(KeyValueStore& store)
    : m_store(store)
{
    const QJsonDocument doc = QJsonDocument::fromJson(m_store.value(STORAGE_KEY).toString().toUtf8());
    for (const QJsonValue& v : doc.array())
        if (const auto e = fromJson(v))
            m_entries << *e;
}

void UnconfirmedPurchases::save()
{
    QJsonArray a;
    for (const Entry& e : std::as_const(m_entries))
        a.append(toJson(e));
    if (a.isEmpty())
        m_store.remove(STORAGE_KEY);
    else
        m_store.setValue(STORAGE_KEY, QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
    // Written at once: the money is already spent.
    m_store.sync();
}

void UnconfirmedPurchases::add(const Entry& e)
{
    for (const Entry& known : std::as_const(m_entries))
        if (known.username == e.username && !e.purchase.transactionId.isEmpty()
            && known.purchase.transactionId == e.purchase.transactionId)
            return;
    m_entries << e;
    save();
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
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].username == username) {
            m_entries.removeAt(i);
            save();
            return true;
        }
    return false;
}

} // namespace felt::billing
