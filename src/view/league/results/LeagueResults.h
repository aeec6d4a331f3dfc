#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/panelScreens/PanelListScreen.h"

#include <memory>

namespace felt {

struct LeagueResultsResponse;
struct RoomSpecificListener;

// The final results of a finished league: placement, member, points and amount
// won, in the server's order. The results come through the league's own room
// registration.
class LeagueResults : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LeagueResults(QObject* parent = nullptr);
    ~LeagueResults() override;

    static QString getTag(int roomID);
    static ScreenConfigPtr screenConfig(int roomID);
    QString tag() const override { return getTag(roomID()); }
    QString title() const override;

    void setup(int roomID);
    void dispose() override;
    // The results of this league.
    void lobbyEvent_LEAGUE_RESULTS(const LeagueResultsResponse& r);

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    std::shared_ptr<RoomSpecificListener> roomSpecificListener;
};

} // namespace felt
