#pragma once

#include <QHash>
#include <QString>

#include <any>
#include <memory>

namespace felt {

// One object per key for the length of the run, so a view can show data it
// received before instead of asking the server again.
class DataService {
public:
    template <class T> static std::shared_ptr<T> load(const QString& key)
    {
        if (key.isNull())
            return nullptr;
        const auto it = entries().constFind(key);
        if (it == entries().constEnd())
            return nullptr;
        const auto* held = std::any_cast<std::shared_ptr<T>>(&*it);
        return held ? *held : nullptr;
    }
    template <class T> static void save(const QString& key, std::shared_ptr<T> object)
    {
        if (key.isNull())
            return;
        entries().insert(key, std::any(std::move(object)));
    }
    static void destroy(const QString& key)
    {
        if (!key.isNull())
            entries().remove(key);
    }
    static bool contains(const QString& key) { return entries().contains(key); }
    static void clearAll() { entries().clear(); }

private:
    static QHash<QString, std::any>& entries()
    {
        static QHash<QString, std::any> all;
        return all;
    }
};

} // namespace felt
