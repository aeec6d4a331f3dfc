#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace felt {

// The descriptor by which a screen is opened: its QML type, its identity (the
// tag), its group, its login flag and the setup run right after construction.
struct ScreenConfig {
    using Setup = std::function<void(QQuickItem*)>;

    ScreenConfig(QString className, QString tag, QString groupName, bool isLoginRequired, Setup setupFunction = {})
        : className(std::move(className))
        , tag(std::move(tag))
        , groupName(std::move(groupName))
        , isLoginRequired(isLoginRequired)
        , setupFunction(std::move(setupFunction))
    {
    }

    QPointer<QQuickItem> screen;
    QString className;
    QString tag;
    QString groupName;
    bool isLoginRequired = false;
    Setup setupFunction;

    QString output() const
    {
        return QStringLiteral("Tag / GroupName / className / isLoginRequired: ") + tag + QStringLiteral(" / ")
            + groupName + QStringLiteral(" / ") + className + QStringLiteral(" / ")
            + (isLoginRequired ? QStringLiteral("true") : QStringLiteral("false"));
    }
};
using ScreenConfigPtr = std::shared_ptr<ScreenConfig>;

struct ScreenConfigGroupNames {
    static inline const QString HOME = QStringLiteral("HOME");
    static inline const QString CONNECTING = QStringLiteral("CONNECTING");
    static inline const QString TABLE = QStringLiteral("TABLE");
    static inline const QString PRIVATE_ROOMS = QStringLiteral("PRIVATE_ROOMS");
    static inline const QString LEAGUES = QStringLiteral("LEAGUES");
    static inline const QString PUBLIC_LOBBY = QStringLiteral("PUBLIC_LOBBY");
    static inline const QString TESTING = QStringLiteral("TESTING");
    static inline const QString ACCOUNT = QStringLiteral("ACCOUNT");
    static inline const QString PRIVATE_ROOMS_AND_LEAGUES = QStringLiteral("PRIVATE_ROOMS_AND_LEAGUES");

    // The group of a room's screens. An id from the server outside 1..3 gives
    // an empty name (no group), logged once per call, instead of an error that
    // would end the application.
    static QString getRoomTypeID(qint32 roomTypeID);
};

} // namespace felt
