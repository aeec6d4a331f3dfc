/*
 * Follows one window and the screen it is on, and derives the stage size and the tablet flag from
 * them. Window and screen signals all lead to update(), which works everything out afresh and
 * emits changed() when the size or the flag differs.
 */
#include "view/helpers/Stage.h"

#include "platform/AppLifecycle.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace felt {

Stage* Stage::instance()
{
    static Stage* self = new Stage;
    return self;
}

Stage* Stage::create(QQmlEngine*, QJSEngine*)
{
    Stage* s = instance();
    // The static pointer in instance() outlives any engine, so an engine must not delete the
    // object.
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    return s;
}

void Stage::setWindow(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    // update() connects to the screen again, so a connection left here would make it run twice per
    // geometry change.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_window = window;
    m_screen = nullptr;
    if (m_window) {
        connect(m_window, &QWindow::widthChanged, this, &Stage::update);
        connect(m_window, &QWindow::heightChanged, this, &Stage::update);
        connect(m_window, &QWindow::screenChanged, this, &Stage::update);
        // The guarded pointer already reads null by then: update() lets go of the screen and keeps
        // the last size.
        connect(m_window, &QObject::destroyed, this, &Stage::update);
    }
    update();
    emit windowChanged();
}

void Stage::update()
{
    const QSizeF was = m_size;
    const bool wasTablet = m_tablet;
    if (m_window)
        m_size = QSizeF(m_window->width(), m_window->height());
    QScreen* screen = m_window ? m_window->screen() : nullptr;
    if (screen != m_screen) {
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = screen;
        if (m_screen)
            connect(m_screen, &QScreen::geometryChanged, this, &Stage::update);
    }
    // A device's screen decides; a desktop's window is its stand-in screen.
    const bool fromScreen = !AppLifecycle::instance()->isDesktop() && m_screen;
    // The shorter side counts, so rotation changes nothing: 1280 x 720 is a tablet, 900 x 500 is
    // not.
    m_tablet = isTabletScreen(fromScreen ? QSizeF(m_screen->size()) : m_size);
    if (was != m_size || wasTablet != m_tablet)
        emit changed();
}

} // namespace felt
