#pragma once

#include "platform/billing/BillingService.h"

#include <QList>

#include <functional>
#include <memory>

namespace felt {
class KeyValueStore;
class SecretStore;
}

namespace felt::billing {

// Paid purchases that the store has consumed or finished but the game server
// has not yet confirmed, oldest first, per player; reported again on the next
// logged-in connection until a reply retires them. Fulfilment replies carry no
// id, so one report per player is in flight at a time and each reply retires
// the oldest.
//
// Their receipts and signatures are kept in protected storage, like the
// remember-me record; where there is none they are kept for this session only,
// never in plain storage. A list that earlier versions left in plain storage
// is moved into protected storage when the list is loaded.
class UnconfirmedPurchases {
public:
    struct Entry {
        StoreKind kind = StoreKind::GooglePlay;
        QString username;
        Purchase purchase;
    };

    UnconfirmedPurchases(SecretStore& secrets, KeyValueStore& plain);

    // Reads what earlier runs kept; then runs once the list is known (at once
    // when it already is). Entries added meanwhile are kept with it.
    void whenLoaded(std::function<void()> then);
    bool isLoaded() const { return m_loaded; }

    void add(const Entry& e);
    QList<Entry> of(const QString& username) const;
    // The oldest entry of the player, which the next reply retires.
    bool retireOldest(const QString& username);
    int count() const { return int(m_entries.size()); }
    // Whether protected storage has said it can't keep them.
    bool isSessionOnly() const { return m_sessionOnly; }

    // The entries of a stored list; what can't be an entry is left out.
    static QList<Entry> parse(const QString& json);

    static inline const QString STORAGE_KEY = QStringLiteral("billing/unconfirmed");

private:
    void load();
    void loaded(const QList<Entry>& stored);
    void save();
    bool contains(const Entry& e) const;

    SecretStore& m_secrets;
    KeyValueStore& m_plain;
    QList<Entry> m_entries;
    QList<std::function<void()>> m_waiting;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_sessionOnly = false;
    // Answers of the store that come after this list is gone reach nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace felt::billing
