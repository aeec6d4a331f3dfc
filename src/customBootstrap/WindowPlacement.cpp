#include "customBootstrap/WindowPlacement.h"

#include "models/LocalPlayer.h"
#include "platform/AppLifecycle.h"
#include "platform/storage/KeyValueStore.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace felt {

namespace {
// What the screens leave for windows, the primary's first.
QList<QRect> screenAreas()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            areas.append(s->availableGeometry());
    return areas;
}

QRect centredIn(const QRect& area, QSize size)
{
    size = size.boundedTo(area.size());
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
        size.width(), size.height());
}
} // namespace

WindowPlacement::WindowPlacement(QObject* parent)
    : QObject(parent)
{
    // A drag or a resize sends a stream of changes: one write once it rests.
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(400);
    connect(&m_saveSoon, &QTimer::timeout, this, &WindowPlacement::save);
}

WindowPlacement::~WindowPlacement() = default;

bool WindowPlacement::isDevice() const
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return !AppLifecycle::instance()->isDesktop();
#endif
}

QRect WindowPlacement::startGeometry() const
{
    const QList<QRect> areas = screenAreas();
    const QRect primary = areas.value(0, QRect(0, 0, FIRST_WIDTH, FIRST_HEIGHT));
    const QRect kept = LocalPlayer::plainStorage().value(KEY).toRect();
    if (!isDevice() && kept.width() >= 100 && kept.height() >= 100) {
        for (const QRect& area : areas)
            if (area.intersects(kept)) {
                // The same place, as much of it as still fits that screen.
                QRect r(kept.topLeft(), kept.size().boundedTo(area.size()));
                r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
                r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
                return r;
            }
        return centredIn(primary, kept.size());
    }
    // The first run: landscape, scaled down as one to leave a margin round it.
    const double k = std::min({ 1.0, 0.9 * primary.width() / FIRST_WIDTH, 0.9 * primary.height() / FIRST_HEIGHT });
    return centredIn(primary, QSize(int(FIRST_WIDTH * k), int(FIRST_HEIGHT * k)));
}

void WindowPlacement::remember(QQuickWindow* window)
{
    if (!window || isDevice() || m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    for (auto signal : { &QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged })
        connect(window, signal, this, &WindowPlacement::changed);
    connect(window, &QWindow::visibilityChanged, this, &WindowPlacement::changed);
    // A change not yet written goes out as the window or the program ends.
    connect(window, &QObject::destroyed, this, &WindowPlacement::save);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowPlacement::save);
}

void WindowPlacement::changed()
{
    // A maximised or full-screen window keeps the size it will go back to.
    if (!m_window || m_window->visibility() != QWindow::Windowed)
        return;
    m_pending = m_window->geometry();
    m_saveSoon.start();
}

void WindowPlacement::save()
{
    m_saveSoon.stop();
    if (!m_pending.isValid())
        return;
    KeyValueStore& store = LocalPlayer::plainStorage();
    if (store.value(KEY).toRect() != m_pending) {
        store.setValue(KEY, m_pending);
        store.sync();
    }
    m_pending = {};
}

} // namespace felt
