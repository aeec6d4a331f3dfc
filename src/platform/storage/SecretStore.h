#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace felt {

// The platform's protected storage for credentials. Operations complete
// asynchronously and in the order they were asked for.
class SecretStore {
public:
    enum class Result { Ok, NotFound, Unavailable };
    using ReadCallback = std::function<void(Result result, const QString& value)>;
    using DoneCallback = std::function<void(Result result)>;

    virtual ~SecretStore() = default;
    virtual void read(const QString& key, ReadCallback done) = 0;
    virtual void write(const QString& key, const QString& value, DoneCallback done) = 0;
    virtual void remove(const QString& key, DoneCallback done) = 0;
};

// Memory only, for tests; answers at once. When unavailable every operation
// fails as a machine without a keychain would.
class MemorySecretStore : public SecretStore {
public:
    void read(const QString& key, ReadCallback done) override;
    void write(const QString& key, const QString& value, DoneCallback done) override;
    void remove(const QString& key, DoneCallback done) override;

    void setAvailable(bool available) { m_available = available; }
    const QMap<QString, QString>& values() const { return m_values; }

private:
    QMap<QString, QString> m_values;
    bool m_available = true;
};

} // namespace felt
