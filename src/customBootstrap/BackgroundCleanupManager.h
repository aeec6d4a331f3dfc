#pragma once

#include "events/EventListener.h"

#include <QPointer>
#include <QQuickItem>

namespace felt {

// Detaches the table screens in the background, resynchronises on return with
// a live connection, and otherwise tears everything down back to the location
// gate (or the maintenance screen) with the connection-lost alert.
class BackgroundCleanupManager : public EventListener {
public:
    static BackgroundCleanupManager& instance();

    void init();
    bool isInited() const { return m_inited; }

    // The teardown after a lost server or a return without a connection.
    static void disconnectedFromServerHelper();
    // Every screen, pop-up, lobby and connection dropped; login kept.
    static void dropEverything();
    // The language chooser's restart after a confirmed change.
    static void reinitialiseAfterLanguageChange();

    // Drops the registration (tests).
    void resetForTesting();

private:
    BackgroundCleanupManager() = default;
    void deactivate();
    void activate();
    void wakeUp();
    bool m_inited = false;
    QPointer<QQuickItem> m_lostAlert;
};

} // namespace felt
