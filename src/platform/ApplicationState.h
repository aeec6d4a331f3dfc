#pragma once

#include <QObject>

namespace felt {

// Whether the application is active. On a desktop the window counts as active
// unless it is minimised; losing focus to another window doesn't make it
// inactive. The user interface feeds it; the core only reads it. Active at start.
class ApplicationState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    static ApplicationState& instance();

    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void activeChanged(bool active);

private:
    ApplicationState() = default;
    bool m_active = true;
};

} // namespace felt
