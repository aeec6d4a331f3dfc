#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/tournament/satellite/SatelliteTicketScreenBase.h"

namespace felt {

struct ExchangeSatelliteTicketResponse;
struct SatelliteTicketPlayerModel;
struct SatelliteTicketPlayerWithParentTicketModel;
struct ViewSatelliteTicketForPlayerResponse;

// A satellite ticket the player holds: its kind, when it was got and used, the tournaments
// that accept or award it, and the exchange of the ticket for currency.
class SatelliteTicketForPlayerView : public SatelliteTicketScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int playerTicketID READ playerTicketID NOTIFY setupChanged)
    Q_PROPERTY(QString dateUsedString MEMBER dateUsedString NOTIFY fieldsChanged)
public:
    explicit SatelliteTicketForPlayerView(QObject* parent = nullptr);
    ~SatelliteTicketForPlayerView() override;

    static QString getTag(qint32 roomTypeID, qint32 roomID, qint32 playerTicketID, qint32 satelliteTicketID);
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 playerTicketID,
        qint32 satelliteTicketID);
    // The root's reaction to VIEW_SATELLITE_TICKET_FOR_PLAYER_VIEW.
    static void open(const SatelliteTicketPlayerWithParentTicketModel& ticket);
    QString tag() const override { return getTag(roomTypeID(), roomID(), m_playerTicketID, satelliteTicketID()); }
    QString groupName() const override { return getGroupName(); }
    QString title() const override;

    void setup(qint32 roomTypeID, qint32 roomID, qint32 playerTicketID, qint32 satelliteTicketID);
    void load() override;
    // Asks the player to confirm, then sends the exchange.
    Q_INVOKABLE void exchangeButton();
    void exchangeConfirmed();
    void lobbyEvent_VIEW_PLAYERS_SATELLITE_TICKET(const ViewSatelliteTicketForPlayerResponse& r);
    void lobbyEvent_T_EXCHANGE_SATELLITE_TICKET_RESPONSE(const ExchangeSatelliteTicketResponse& r);

    int playerTicketID() const { return m_playerTicketID; }
    QString dateUsedString;

protected:
    void initialize() override;

private:
    qint32 m_playerTicketID = -1;
    std::shared_ptr<SatelliteTicketModel> m_kind;
    std::shared_ptr<SatelliteTicketPlayerModel> m_ticket;
};

} // namespace felt
