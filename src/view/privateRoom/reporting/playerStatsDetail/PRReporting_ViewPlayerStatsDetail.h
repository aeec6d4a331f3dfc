/*
 * Declares a two-tab screen that owns both of its list models and exposes them to QML. The lists
 * are refilled in place by each accepted reply, while the nickname and player id come from
 * setup(). Because tag() is computed from the same fields, setup() has to run before the tag
 * identifies the right member.
 */
#pragma once

#include "view/helpers/panelScreens/PanelScreen.h"
#include "view/helpers/panelScreens/ReportListModel.h"

namespace felt {

// A forward declaration is enough here, since the header only holds shared pointers to the type.
struct PlayerTourneyEntryPlacementModel;

// What one member played in a room: ring sessions on one tab, tournament
// entries on the other; an entry opens its tournament's results.
class PRReporting_ViewPlayerStatsDetail : public PanelScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY setupChanged)
    Q_PROPERTY(int playerIDForResults READ playerIDForResults NOTIFY setupChanged)
    Q_PROPERTY(QObject* ringGameSessions READ ringGameSessions CONSTANT)
    Q_PROPERTY(QObject* tourneys READ tourneys CONSTANT)
    Q_PROPERTY(bool isNoRecords_ringGameSessions READ isNoRecords_ringGameSessions NOTIFY listsChanged)
    Q_PROPERTY(bool isNoRecords_tourneys READ isNoRecords_tourneys NOTIFY listsChanged)
public:
    explicit PRReporting_ViewPlayerStatsDetail(QObject* parent = nullptr);

    static QString getTag(int roomTypeID, int roomID, int playerIDForResults);
    static ScreenConfigPtr screenConfig(
        const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname);
    QString tag() const override { return getTag(roomTypeID(), roomID(), m_playerID); }
    QString title() const override;

    void setup(const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname);
    QString nickname() const { return m_nickname; }
    int playerIDForResults() const { return m_playerID; }
    // The model is a member, so its address stays the same for the screen's whole life and the
    // property can be CONSTANT. The screen keeps ownership; callers must not delete it.
    ReportListModel* ringGameSessions() { return &m_sessions; }
    ReportListModel* tourneys() { return &m_tourneys; }
    bool isNoRecords_ringGameSessions() const { return m_noSessions; }
    bool isNoRecords_tourneys() const { return m_noTourneys; }

    Q_INVOKABLE void tourneyList_triggered(int row);

signals:
    // Sent once after both lists are filled, and covers both isNoRecords flags.
    void listsChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    QString m_roomName;
    QString m_nickname;
    int m_playerID = 0;
    ReportListModel m_sessions;
    ReportListModel m_tourneys;
    // Same order and length as the rows in m_tourneys; tourneyList_triggered depends on it.
    QList<std::shared_ptr<PlayerTourneyEntryPlacementModel>> m_entries;
    // Both flags start false, so an empty list is not reported before a reply has shown that it is
    // empty.
    bool m_noSessions = false;
    bool m_noTourneys = false;
};

} // namespace felt
