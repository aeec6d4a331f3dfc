#include "platform/storage/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

namespace felt {

namespace {

SecretStore::Result resultOf(const QKeychain::Job* job)
{
    switch (job->error()) {
    case QKeychain::NoError: return SecretStore::Result::Ok;
    case QKeychain::EntryNotFound: return SecretStore::Result::NotFound;
    default: return SecretStore::Result::Unavailable;
    }
}

template <typename JobType>
JobType* makeJob(const QString& service, const QString& key, QObject* parent)
{
    auto* job = new JobType(service, parent);
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a plain-file copy of a secret
    job->setKey(key);
    return job;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(const QString& service, QObject* parent)
    : QObject(parent)
    , m_service(service)
{
}

KeychainSecretStore::~KeychainSecretStore() = default;

void KeychainSecretStore::read(const QString& key, ReadCallback done)
{
    enqueue([this, key, done = std::move(done)]() {
        auto* job = makeJob<QKeychain::ReadPasswordJob>(m_service, key, this);
        connect(job, &QKeychain::Job::finished, this, [this, done](QKeychain::Job* j) {
            const Result r = resultOf(j);
            const QString value = r == Result::Ok ? static_cast<QKeychain::ReadPasswordJob*>(j)->textData() : QString();
            if (done)
                done(r, value);
            finished();
        });
        job->start();
    });
}

void KeychainSecretStore::write(const QString& key, const QString& value, DoneCallback done)
{
    enqueue([this, key, value, done = std::move(done)]() {
        auto* job = makeJob<QKeychain::WritePasswordJob>(m_service, key, this);
        job->setTextData(value);
        connect(job, &QKeychain::Job::finished, this, [this, done](QKeychain::Job* j) {
            if (done)
                done(resultOf(j));
            finished();
        });
        job->start();
    });
}

void KeychainSecretStore::remove(const QString& key, DoneCallback done)
{
    enqueue([this, key, done = std::move(done)]() {
        auto* job = makeJob<QKeychain::DeletePasswordJob>(m_service, key, this);
        connect(job, &QKeychain::Job::finished, this, [this, done](QKeychain::Job* j) {
            const Result r = resultOf(j);
            if (done)
                done(r == Result::NotFound ? Result::Ok : r);
            finished();
        });
        job->start();
    });
}

void KeychainSecretStore::enqueue(std::function<void()> start)
{
    m_queue.append(std::move(start));
    if (!m_busy)
        finished();
}

void KeychainSecretStore::finished()
{
    if (m_queue.isEmpty()) {
        m_busy = false;
        return;
    }
    m_busy = true;
    const std::function<void()> next = m_queue.takeFirst();
    next();
}

} // namespace felt
