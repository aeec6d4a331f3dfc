/*
 * Runs reads, writes and removals of secrets through QtKeychain, one job at a time. Each public
 * call wraps its callback and goes through enqueue; next takes the front of the queue, arms the
 * timer and calls startJob, and jobEnded hands over the result before next runs again. Timer and
 * job compete to reach jobEnded, where the job number and m_running let just one of them count.
 * Once the timer has won, m_silent stays set and no further job is started.
 */
#include "platform/storage/KeychainSecretStore.h"

#include <QLoggingCategory>
#include <QTimer>

#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcKeychain, "felt.platform.keychain")

namespace felt {

namespace {

SecretStore::Result resultOf(const QKeychain::Job* job)
{
    // Only a missing entry stays distinct, so a caller can tell "nothing stored" from "could not
    // look"; every other error ends as Unavailable.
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
    , m_bound(new QTimer(this))
{
    m_bound->setSingleShot(true);
    connect(m_bound, &QTimer::timeout, this, [this] {
        qCInfo(lcKeychain) << "The keychain did not answer within" << m_boundMs
                           << "ms: protected storage is taken as absent for this run";
        // Set before jobEnded, which reads it to fail the waiting jobs instead of starting the
        // next one.
        m_silent = true;
        jobEnded(m_jobId, Result::Unavailable, {});
    });
}

KeychainSecretStore::~KeychainSecretStore() = default;

void KeychainSecretStore::read(const QString& key, ReadCallback done)
{
    enqueue({ Op::Read, key, {}, [done = std::move(done)](Result r, const QString& value) {
                 if (done)
                     done(r, value);
             } });
}

void KeychainSecretStore::write(const QString& key, const QString& value, DoneCallback done)
{
    enqueue({ Op::Write, key, value, [done = std::move(done)](Result r, const QString&) {
                 if (done)
                     done(r);
             } });
}

void KeychainSecretStore::remove(const QString& key, DoneCallback done)
{
    enqueue({ Op::Remove, key, {}, [done = std::move(done)](Result r, const QString&) {
                 // Removing an absent entry counts as done: the wanted state already holds.
                 if (done)
                     done(r == Result::NotFound ? Result::Ok : r);
             } });
}

void KeychainSecretStore::startJob(Op op, const QString& key, const QString& value, JobDone done)
{
    QKeychain::Job* job = nullptr;
    switch (op) {
    case Op::Read:
        job = makeJob<QKeychain::ReadPasswordJob>(m_service, key, this);
        break;
    case Op::Write: {
        auto* w = makeJob<QKeychain::WritePasswordJob>(m_service, key, this);
        w->setTextData(value);
        job = w;
        break;
    }
    case Op::Remove:
        job = makeJob<QKeychain::DeletePasswordJob>(m_service, key, this);
        break;
    }
    connect(job, &QKeychain::Job::finished, this, [op, done = std::move(done)](QKeychain::Job* j) {
        const Result r = resultOf(j);
        const QString text = op == Op::Read && r == Result::Ok ? static_cast<QKeychain::ReadPasswordJob*>(j)->textData()
                                                               : QString();
        done(r, text);
    });
    job->start();
}

void KeychainSecretStore::enqueue(Job job)
{
    if (m_silent) {
        job.done(Result::Unavailable, {});
        return;
    }
    m_queue.append(std::move(job));
    if (!m_busy)
        next();
}

void KeychainSecretStore::next()
{
    if (m_queue.isEmpty()) {
        m_busy = false;
        return;
    }
    m_busy = true;
    Job job = m_queue.takeFirst();
    m_running = std::move(job.done);
    const quint64 id = ++m_jobId;
    // The bound covers the running job alone; time spent waiting in the queue does not count.
    m_bound->start(m_boundMs);
    startJob(job.op, job.key, job.value, [this, id](Result r, const QString& value) { jobEnded(id, r, value); });
}

void KeychainSecretStore::jobEnded(quint64 id, Result result, const QString& value)
{
    // An answer after the bound (or for a job already given up) changes nothing.
    if (id != m_jobId || !m_running)
        return;
    m_bound->stop();
    // Emptied before the callback runs, so a second answer to the same job is dropped by the check
    // above. m_busy stays true meanwhile: a request made inside the callback is queued and waits
    // for its turn instead of starting a second job alongside.
    const JobDone done = std::exchange(m_running, {});
    done(result, value);
    if (m_silent) {
        // Everything still waiting fails as it would without a keychain.
        const QList<Job> waiting = std::exchange(m_queue, {});
        m_busy = false;
        for (const Job& j : waiting)
            j.done(Result::Unavailable, {});
        return;
    }
    next();
}

} // namespace felt
