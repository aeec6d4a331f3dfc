#pragma once

#include <QObject>
#include <algorithm>
#include <QPointer>
#include <QQuickWindow>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class QScreen;

namespace felt {

// The stage every screen and pop-up lays itself out on: the window that holds
// the root. A tablet is a device whose screen's shortest side is at least 600
// device-independent pixels; on a desktop the window stands in for the screen,
// so a window resized to a tablet's size shows the tablet rules.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width READ width NOTIFY changed)
    Q_PROPERTY(double height READ height NOTIFY changed)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY changed)
    Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY changed)
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
public:
    static constexpr double TABLET_SHORTEST_SIDE = 600;

    static Stage* instance();
    static Stage* create(QQmlEngine*, QJSEngine*);

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    bool isTablet() const { return m_tablet; }
    bool isPortrait() const { return m_size.height() >= m_size.width(); }

    static bool isTabletScreen(const QSizeF& screenSize)
    {
        return std::min(screenSize.width(), screenSize.height()) >= TABLET_SHORTEST_SIDE;
    }

signals:
    void changed();
    void windowChanged();

private:
    Stage() = default;
    void update();

    QPointer<QQuickWindow> m_window;
    QPointer<QScreen> m_screen;
    QSizeF m_size { 360, 640 };
    bool m_tablet = false;
};

} // namespace felt
