#pragma once

#include "events/EventListener.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The header icon shown while a server shutdown is scheduled. Each time it
// comes onto the stage it asks a connected server for the status; every live
// widget follows every status answer. Hidden, and out of its header's
// layout, until a status of true arrives. Its look is ScheduledUpdateWidgetView.qml.
class ScheduledUpdateWidget : public QQuickItem, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    // The last status heard: what a holder that wraps the widget (a loader)
    // shows and lays out by, since the widget's own visibility follows its holder's.
    Q_PROPERTY(bool scheduled READ isScheduled NOTIFY scheduledChanged)
public:
    explicit ScheduledUpdateWidget(QQuickItem* parent = nullptr);
    ~ScheduledUpdateWidget() override;
    bool isScheduled() const { return m_scheduled; }

    // The tap: the details dialog as a modal, centred pop-up.
    Q_INVOKABLE void openDialog();

signals:
    void scheduledChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void addedToStage();
    // The window the status was last asked in; cleared when the widget leaves
    // it, so one addition asks once.
    QPointer<QQuickWindow> m_askedIn;
    bool m_scheduled = false;
};

} // namespace felt
