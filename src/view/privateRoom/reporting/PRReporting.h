#pragma once

#include "view/privateRoom/reporting/RoomReportScreen.h"

namespace felt {

// The report hub of one room or league: one request fills the Ring, Tourneys
// and BBJs tabs and the Host tab's totals; the Host tab opens the reports.
class PRReporting : public RoomReportScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRReporting(QObject* parent = nullptr);

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(const QString& roomName, int roomTypeID, int roomID, int roleID);
    QString tag() const override { return getTag(roomTypeID(), roomID()); }
    QString title() const override;

    void setup(const QString& roomName, int roomTypeID, int roomID, int roleID);

    Q_INVOKABLE void agentStatsButton_triggeredHandler() { openAgents(); }
    Q_INVOKABLE void leagueRankingButton_triggeredHandler();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
};

} // namespace felt
