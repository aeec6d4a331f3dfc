#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/panelScreens/PanelListScreen.h"

namespace felt {

struct LEAGUES_TOURNEY_POINTS_response;

// The league points one ranked tournament awards: points per placement and the
// knockout points. One screen per league tournament.
class LeagueTourneyPoints : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tournamentID READ tournamentID NOTIFY setupChanged)
    Q_PROPERTY(int knockoutPoints READ knockoutPoints NOTIFY listChanged)
public:
    explicit LeagueTourneyPoints(QObject* parent = nullptr);

    static QString getTag(int roomID, int tournamentID);
    static ScreenConfigPtr screenConfig(int roomID, int tournamentID);
    QString tag() const override { return getTag(roomID(), m_tournamentID); }
    QString title() const override;

    void setup(int roomID, int tournamentID);
    // The points of this league's tournament.
    void lobbyEvent_LEAGUES_TOURNEY_POINTS(const LEAGUES_TOURNEY_POINTS_response& r);

    int tournamentID() const { return m_tournamentID; }
    int knockoutPoints() const { return m_knockoutPoints; }

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    int m_tournamentID = -1;
    int m_knockoutPoints = 0;
};

} // namespace felt
