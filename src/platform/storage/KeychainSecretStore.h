#pragma once

#include "platform/storage/SecretStore.h"

#include <QList>
#include <QObject>

#include <functional>

class QTimer;

namespace felt {

// Protected storage through the desktop keychain (QtKeychain), with the
// insecure plain-file fallback off. Jobs run one at a time, in order; they
// need a running event loop. A keychain that doesn't answer a job within
// jobBoundMs counts as absent for the rest of the run: that job and every
// later one answer Unavailable at once, as on a machine without a keychain,
// and a late answer is ignored.
class KeychainSecretStore : public QObject, public SecretStore {
    Q_OBJECT
public:
    static constexpr int JOB_BOUND_MS = 5000;

    explicit KeychainSecretStore(const QString& service, QObject* parent = nullptr);
    ~KeychainSecretStore() override;

    void read(const QString& key, ReadCallback done) override;
    void write(const QString& key, const QString& value, DoneCallback done) override;
    void remove(const QString& key, DoneCallback done) override;

    void setJobBoundMs(int ms) { m_boundMs = ms; }
    // False once the keychain has failed to answer in time.
    bool isAnswering() const { return !m_silent; }

protected:
    enum class Op { Read, Write, Remove };
    using JobDone = std::function<void(Result result, const QString& value)>;
    // Starts one keychain job; done runs once when it ends (or never, for a
    // keychain that hangs). Tests put a silent keychain here.
    virtual void startJob(Op op, const QString& key, const QString& value, JobDone done);

private:
    struct Job {
        Op op;
        QString key;
        QString value;
        JobDone done;
    };
    void enqueue(Job job);
    void next();
    void jobEnded(quint64 id, Result result, const QString& value);

    QString m_service;
    QList<Job> m_queue;
    JobDone m_running; // the callback of the job under way
    quint64 m_jobId = 0;
    bool m_busy = false;
    bool m_silent = false;
    int m_boundMs = JOB_BOUND_MS;
    QTimer* m_bound;
};

} // namespace felt
