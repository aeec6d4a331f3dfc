#pragma once

#include "view/dialog/PopupLogic.h"

#include <QList>
#include <QPair>
#include <QVariantList>

namespace felt {

// The kinds of satellite ticket a prize schedule awards, with their numbers; a tapped
// kind closes the pop-up and opens that kind's screen.
class SatelliteTicketsForPrizeScheduleDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    // Rows: satelliteTicketID, numberAwarded (decimal texts).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    using Tickets = QList<QPair<qint32, qint32>>;
    explicit SatelliteTicketsForPrizeScheduleDialog(QObject* parent = nullptr);

    // Creates the pop-up, sets it up and adds it as a modal, centred pop-up; none without a layer.
    static QQuickItem* pop(const Tickets& ticketsList, qint32 roomTypeID, qint32 roomID);

    void setup(const Tickets& ticketsList, qint32 roomTypeID, qint32 roomID);
    Q_INVOKABLE void rowTriggered(int row);

    QVariantList rows() const;
    const Tickets& ticketsList() const { return m_tickets; }
    qint32 roomTypeID = -1;
    qint32 roomID = -1;

signals:
    void rowsChanged();

private:
    Tickets m_tickets;
};

} // namespace felt
