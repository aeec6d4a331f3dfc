#pragma once

#include "platform/billing/BillingService.h"

#include <QList>

namespace felt {
class KeyValueStore;
}

namespace felt::billing {

// Paid purchases that the store has consumed or finished but the game server
// has not yet confirmed. They are kept in local storage, oldest first, per
// player, and reported again on the next logged-in connection until a reply
// retires them. Fulfilment replies carry no id, so one report per player is
// in flight at a time and each reply retires the oldest.
class UnconfirmedPurchases {
public:
    struct Entry {
        StoreKind kind = StoreKind::GooglePlay;
        QString username;
        Purchase purchase;
    };

    explicit UnconfirmedPurchases(KeyValueStore& store);

    void add(const Entry& e);
    QList<Entry> of(const QString& username) const;
    // The oldest entry of the player, which the next reply retires.
    bool retireOldest(const QString& username);
    int count() const { return int(m_entries.size()); }

    static inline const QString STORAGE_KEY = QStringLiteral("billing/unconfirmed");

private:
    void save();
    KeyValueStore& m_store;
    QList<Entry> m_entries;
};

} // namespace felt::billing
