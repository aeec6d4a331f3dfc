#pragma once

#include "platform/storage/SecretStore.h"

#include <QList>
#include <QObject>

#include <functional>

namespace felt {

// Protected storage through the desktop keychain (QtKeychain), with the
// insecure plain-file fallback off. Jobs run one at a time, in order; they
// need a running event loop.
class KeychainSecretStore : public QObject, public SecretStore {
    Q_OBJECT
public:
    explicit KeychainSecretStore(const QString& service, QObject* parent = nullptr);
    ~KeychainSecretStore() override;

    void read(const QString& key, ReadCallback done) override;
    void write(const QString& key, const QString& value, DoneCallback done) override;
    void remove(const QString& key, DoneCallback done) override;

private:
    void enqueue(std::function<void()> start);
    void finished();

    QString m_service;
    QList<std::function<void()>> m_queue;
    bool m_busy = false;
};

} // namespace felt
