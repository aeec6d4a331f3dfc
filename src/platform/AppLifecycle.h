#pragma once

#include <QObject>

namespace felt {

// Whether the application is in the foreground. On a desktop system the
// application is always active; the simulate hooks play the mobile road
// (deactivate, activate) so that background handling can be exercised there.
class AppLifecycle : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    static AppLifecycle* instance();

    bool isActive() const { return m_active; }
    bool isDesktop() const { return m_desktop; }
    void setDesktop(bool desktop) { m_desktop = desktop; }

    // Reported by the platform (the GUI application's state). Ignored on a
    // desktop system, where the application never goes to the background.
    void platformStateChanged(bool active);

    // Test hooks: the road a phone takes when it is sent to the background
    // and brought back, also on a desktop system.
    void simulateDeactivate() { setActive(false); }
    void simulateActivate() { setActive(true); }

signals:
    void activeChanged(bool active);
    void activated();
    void deactivated();

private:
    AppLifecycle() = default;
    void setActive(bool active);

    bool m_active = true;
    bool m_desktop = true;
};

} // namespace felt
