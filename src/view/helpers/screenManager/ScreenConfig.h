#pragma once

#include "view/helpers/screenManager/ScreenConfigGroupNames.h"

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
    // Run on the held screen when this configuration opens a tag already held:
    // a screen whose tag lacks the id it shows takes the asked-for one.
    Setup reopenFunction;

    QString output() const
    {
        return QStringLiteral("Tag / GroupName / className / isLoginRequired: ") + tag + QStringLiteral(" / ")
            + groupName + QStringLiteral(" / ") + className + QStringLiteral(" / ")
            + (isLoginRequired ? QStringLiteral("true") : QStringLiteral("false"));
    }
};
using ScreenConfigPtr = std::shared_ptr<ScreenConfig>;


} // namespace felt
