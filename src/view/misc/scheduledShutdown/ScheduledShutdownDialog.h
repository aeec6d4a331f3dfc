#pragma once

#include "view/dialog/PopupLogic.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

struct ScheduledShutdownModel;

// What the scheduled-shutdown dialog shows: "loading" until a server's view
// reply, then "loaded" with the reply's values. Every open dialog takes every
// reply. Its look is ScheduledShutdownDialogView.qml.
class ScheduledShutdownDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShutdownScheduled READ isShutdownScheduled NOTIFY changed)
    Q_PROPERTY(QString shutdownStartsString READ shutdownStartsString NOTIFY changed)
    Q_PROPERTY(QString maintenanceEstimateString READ maintenanceEstimateString NOTIFY changed)
public:
    static inline const QString LOADED = QStringLiteral("loaded");
    static inline const QString LOADING = QStringLiteral("loading");

    explicit ScheduledShutdownDialog(QObject* parent = nullptr);
    ~ScheduledShutdownDialog() override;

    // Shows "loading" and asks a connected server for the details; without
    // one, the guard shows the network-error dialog and this stays loading.
    Q_INVOKABLE void load();

    bool isShutdownScheduled() const { return m_isShutdownScheduled; }
    QString shutdownStartsString() const { return m_shutdownStartsString; }
    QString maintenanceEstimateString() const { return m_maintenanceEstimateString; }
    std::shared_ptr<ScheduledShutdownModel> scheduledShutdown() const { return m_scheduledShutdown; }

signals:
    void changed();

private:
    void view(const std::shared_ptr<ScheduledShutdownModel>& model);

    std::shared_ptr<ScheduledShutdownModel> m_scheduledShutdown;
    bool m_isShutdownScheduled = false;
    QString m_shutdownStartsString;
    QString m_maintenanceEstimateString;
};

} // namespace felt
