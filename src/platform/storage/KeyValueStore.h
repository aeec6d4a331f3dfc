#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace felt {

// The application's plain local storage (keys such as "language/language").
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool contains(const QString& key) const = 0;
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    // Commits pending writes at once.
    virtual void sync() = 0;
};

// QSettings of the application (organisation and application name).
class SettingsKeyValueStore : public KeyValueStore {
public:
    SettingsKeyValueStore();
    bool contains(const QString& key) const override;
    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    void sync() override;

private:
    std::unique_ptr<QSettings> m_settings;
};

// Memory only, for tests.
class MemoryKeyValueStore : public KeyValueStore {
public:
    bool contains(const QString& key) const override { return m_values.contains(key); }
    QVariant value(const QString& key) const override { return m_values.value(key); }
    void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }
    void sync() override { ++m_syncCount; }

    const QVariantMap& values() const { return m_values; }
    int syncCount() const { return m_syncCount; }

private:
    QVariantMap m_values;
    int m_syncCount = 0;
};

} // namespace felt
