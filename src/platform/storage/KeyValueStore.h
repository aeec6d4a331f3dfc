#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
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
    // Commits pending writes at once; false when they could not be written.
    virtual bool sync() = 0;

    // Who tells the person that the settings could not be saved (a read-only
    // folder, a full disk, the file a folder): it answers true once it has
    // told, and is not asked again in this run. Setting one starts the run over.
    using WriteFailureHandler = std::function<bool()>;
    static void setWriteFailureHandler(WriteFailureHandler handler);

protected:
    // A store whose writes failed says so here; the run goes on with what it holds.
    static void writeFailed();
};

// QSettings of the application (organisation and application name).
class SettingsKeyValueStore : public KeyValueStore {
public:
    SettingsKeyValueStore();
    bool contains(const QString& key) const override;
    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    bool sync() override;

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
    bool sync() override
    {
        ++m_syncCount;
        return true;
    }

    const QVariantMap& values() const { return m_values; }
    int syncCount() const { return m_syncCount; }

private:
    QVariantMap m_values;
    int m_syncCount = 0;
};

} // namespace felt
