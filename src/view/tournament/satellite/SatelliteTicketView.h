/*
 * Declares the screen logic for one satellite ticket kind, with static helpers that build its tag
 * and config from ids, and instance methods that load and hold the ticket's data.
 */
#pragma once

#include "events/EventBundles.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/tournament/satellite/SatelliteTicketScreenBase.h"

namespace felt {

struct ViewSatelliteTicketResponse;

// One kind of satellite ticket: its summary and the tournaments that accept or award it.
class SatelliteTicketView : public SatelliteTicketScreenBase {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SatelliteTicketView(QObject* parent = nullptr);
    ~SatelliteTicketView() override;

    static QString getTag(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID);
    static QString getGroupName(qint32 roomTypeID);
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID);
    // The root's reaction to VIEW_SATELLITE_TICKET_VIEW.
    static void open(const SatelliteTicketViewRequest& request);
    // Goes through the same function as screenConfig, so both give the same tag once setup has
    // stored that config's ids.
    QString tag() const override { return getTag(roomTypeID(), roomID(), satelliteTicketID()); }
    QString groupName() const override { return getGroupName(roomTypeID()); }
    QString title() const override;

    void setup(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID);
    void load() override;
    void lobbyEvent_VIEW_SATELLITE_TICKET(const ViewSatelliteTicketResponse& r);

    const std::shared_ptr<SatelliteTicketModel>& satelliteTicketModel() const { return m_kind; }

protected:
    void initialize() override;

private:
    // Null until an answer with the matching id arrives, so users of satelliteTicketModel() must
    // check it.
    std::shared_ptr<SatelliteTicketModel> m_kind;
};

} // namespace felt
