#pragma once

#include "privateRoom/PrizeTypePerPoolModel.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/panelScreens/PanelListScreen.h"

namespace felt {

// A league's prize schedule as its room record holds it: the share of the pot
// for each placement. It asks nothing; the rows are copied at setup, so the
// screen outlives the lobby that opened it.
class LeaguePrizeSchedule : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LeaguePrizeSchedule(QObject* parent = nullptr);

    static QString getTag(int roomID);
    static ScreenConfigPtr screenConfig(int roomID, const QList<std::shared_ptr<PrizeTypePerPoolModel>>& leaguePayoutList);
    static ScreenConfigPtr screenConfig(int roomID, const QList<PrizeTypePerPoolModel>& leaguePayoutList);
    QString tag() const override { return getTag(roomID()); }
    QString title() const override;

    void setup(int roomID, const QList<PrizeTypePerPoolModel>& leaguePayoutList);

protected:
    // The rows came with setup: nothing is asked, nothing is listened to.
    void initialize() override {}
    bool loadsOnCreation() const override { return false; }
    void sendRequest(ServerConnection*) override {}
    QString contentState() const override { return QStringLiteral("loaded"); }
};

} // namespace felt
