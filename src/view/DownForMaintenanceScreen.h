/*
 * Declares a polling screen whose three displayed values are copies of the server-list state. One
 * private read refreshes them and raises one shared signal, so QML re-reads them together.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

// Shown while the list accepts no connections; reloads it every 10 seconds
// and leads back to the location gate once it does.
class DownForMaintenanceScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString maintenanceFinishedDateTime READ maintenanceFinishedDateTime NOTIFY changed)
    Q_PROPERTY(double maintenanceFinishedDateTimeMS READ maintenanceFinishedDateTimeMS NOTIFY changed)
public:
    // Pause in seconds between an answer, good or failed, and the next load.
    static constexpr double RELOAD_SECS = 10;
    explicit DownForMaintenanceScreen(QObject* parent = nullptr);
    static QString getTag() { return QStringLiteral("DownForMaintenanceScreen"); }
    // The same group as the connecting screen that opens this one.
    static QString getGroupName() { return ScreenConfigGroupNames::CONNECTING; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    QString message() const { return m_message; }
    QString maintenanceFinishedDateTime() const { return m_finish; }
    double maintenanceFinishedDateTimeMS() const { return m_finishMS; }
    void creationComplete() override;

signals:
    void changed();

protected:
    void initialize() override;

private:
    void readList();
    QString m_message;
    // Finish text and number are updated as a pair, and both keep their earlier values when a list
    // names no finish time.
    QString m_finish;
    double m_finishMS = 0;
};

} // namespace felt
