#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// Where the desktop window opens, and what it keeps between runs. Its first
// run opens landscape at 1024 x 640, or as much of that as the screen leaves
// room for, centred; after that at the size and place it last had, kept in the
// plain settings (a place off every screen is dropped for the centre). A phone's
// size is a resize away: nothing holds the window wider. On a device the window
// is the screen.
class WindowPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QRect startGeometry READ startGeometry CONSTANT)
    Q_PROPERTY(bool isDevice READ isDevice CONSTANT)
public:
    static constexpr int FIRST_WIDTH = 1024;
    static constexpr int FIRST_HEIGHT = 640;
    static inline const QString KEY = QStringLiteral("window/geometry");

    explicit WindowPlacement(QObject* parent = nullptr);
    ~WindowPlacement() override;
    static WindowPlacement* create(QQmlEngine*, QJSEngine*) { return new WindowPlacement; }

    QRect startGeometry() const;
    bool isDevice() const;
    // From now on the window's size and place are kept as it is moved or resized.
    Q_INVOKABLE void remember(QQuickWindow* window);

private:
    void changed();
    void save();

    QPointer<QQuickWindow> m_window;
    QRect m_pending;
    QTimer m_saveSoon;
};

} // namespace felt
