/*
 * Keeps settings in QSettings, reports writes that failed, and answers the in-memory secret
 * store's calls before they return. A failure travels from sync to writeFailed, which consults the
 * one handler shared by all stores of the process.
 */
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStorage, "felt.storage")

namespace felt {

namespace {
struct WriteFailures {
    KeyValueStore::WriteFailureHandler handler;
    bool told = false;
};
WriteFailures& writeFailures()
{
    static WriteFailures w;
    return w;
}
} // namespace

void KeyValueStore::setWriteFailureHandler(WriteFailureHandler handler)
{
    writeFailures() = { std::move(handler), false };
}

void KeyValueStore::writeFailed()
{
    WriteFailures& w = writeFailures();
    if (w.told || !w.handler)
        return;
    // An answer of false leaves told unset, so the next failed sync asks again; true silences the
    // handler until another one is set.
    w.told = w.handler();
}

// A default QSettings takes its organisation and application names from QCoreApplication, so both
// must be set before the store is built.
SettingsKeyValueStore::SettingsKeyValueStore()
    : m_settings(std::make_unique<QSettings>())
{
}

bool SettingsKeyValueStore::contains(const QString& key) const
{
    return m_settings->contains(key);
}

QVariant SettingsKeyValueStore::value(const QString& key) const
{
    return m_settings->value(key);
}

void SettingsKeyValueStore::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void SettingsKeyValueStore::remove(const QString& key)
{
    // QSettings drops the keys beneath this one too: removing "language" also takes
    // "language/language", whereas MemoryKeyValueStore removes the exact key alone.
    m_settings->remove(key);
}

bool SettingsKeyValueStore::sync()
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    qCWarning(lcStorage) << "The settings could not be written to" << m_settings->fileName() << m_settings->status();
    writeFailed();
    return false;
}

void MemorySecretStore::read(const QString& key, ReadCallback done)
{
    if (!done)
        return;
    if (!m_available)
        return done(Result::Unavailable, {});
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return done(Result::NotFound, {});
    done(Result::Ok, it.value());
}

void MemorySecretStore::write(const QString& key, const QString& value, DoneCallback done)
{
    if (m_available)
        m_values.insert(key, value);
    if (done)
        done(m_available ? Result::Ok : Result::Unavailable);
}

void MemorySecretStore::remove(const QString& key, DoneCallback done)
{
    if (m_available)
        m_values.remove(key);
    // An absent key still answers Ok, as it does in KeychainSecretStore.
    if (done)
        done(m_available ? Result::Ok : Result::Unavailable);
}

} // namespace felt
