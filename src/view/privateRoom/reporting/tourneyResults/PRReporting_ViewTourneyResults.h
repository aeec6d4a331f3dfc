/*
 * Declares the state behind a tabbed results screen: texts, numbers and flags copied from a reply,
 * and two row lists held by value. The overridden hooks of the panel base bind the reply and send
 * the request, and apply() is where an accepted reply becomes state. QML follows setup values and
 * result values through separate signals, while the list properties are constant because only the
 * rows inside them change.
 */
#pragma once

#include "view/helpers/panelScreens/PanelScreen.h"
#include "view/helpers/panelScreens/ReportListModel.h"

namespace felt {

// A forward declaration is enough here, as the header only names the type in a reference
// parameter; the source file includes the full definition.
struct TourneyDetailResultsModel;

// The results of one tournament of a room: its values on the Info tab, the
// placements and, for a ranked tournament, the league points per placement.
class PRReporting_ViewTourneyResults : public PanelScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int tournamentID READ tournamentID NOTIFY setupChanged)
    Q_PROPERTY(QString name READ name NOTIFY resultsChanged)
    Q_PROPERTY(QString desc READ desc NOTIFY resultsChanged)
    Q_PROPERTY(QString tournamentTypeString READ tournamentTypeString NOTIFY resultsChanged)
    Q_PROPERTY(QString gameStructureString READ gameStructureString NOTIFY resultsChanged)
    Q_PROPERTY(QString tournamentStateString READ tournamentStateString NOTIFY resultsChanged)
    Q_PROPERTY(QString entranceTypeString READ entranceTypeString NOTIFY resultsChanged)
    Q_PROPERTY(QString startedDateTimeString READ startedDateTimeString NOTIFY resultsChanged)
    Q_PROPERTY(QString finishedDateTimeString READ finishedDateTimeString NOTIFY resultsChanged)
    Q_PROPERTY(QString prizePoolString READ prizePoolString NOTIFY resultsChanged)
    Q_PROPERTY(QString entrantsEntriesString READ entrantsEntriesString NOTIFY resultsChanged)
    Q_PROPERTY(QString offlineBuyinAmount READ offlineBuyinAmount NOTIFY resultsChanged)
    Q_PROPERTY(bool isRanked READ isRanked NOTIFY resultsChanged)
    Q_PROPERTY(int knockoutPoints READ knockoutPoints NOTIFY resultsChanged)
    Q_PROPERTY(QObject* listCollection_resultsEntries READ resultsEntries CONSTANT)
    Q_PROPERTY(QObject* listCollection_pointsPerPlacement READ pointsPerPlacement CONSTANT)
    Q_PROPERTY(bool isNoRecords_resultsEntries READ isNoRecords_resultsEntries NOTIFY resultsChanged)
    Q_PROPERTY(bool isNoRecords_pointsPerPlacement READ isNoRecords_pointsPerPlacement NOTIFY resultsChanged)
public:
    explicit PRReporting_ViewTourneyResults(QObject* parent = nullptr);

    static QString getTag(int roomTypeID, int roomID, int tournamentID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, int tournamentID);
    // Built by the same function as the tag in screenConfig(), so both agree once setup() has
    // stored the ids. Until then the tournament part is 0.
    QString tag() const override { return getTag(roomTypeID(), roomID(), m_tournamentID); }
    QString title() const override;

    void setup(int roomTypeID, int roomID, const QString& roomName, int tournamentID);
    QString roomName() const { return m_roomName; }
    int tournamentID() const { return m_tournamentID; }
    QString name() const { return m_name; }
    QString desc() const { return m_desc; }
    QString tournamentTypeString() const { return m_type; }
    QString gameStructureString() const { return m_structure; }
    QString tournamentStateString() const { return m_state; }
    QString entranceTypeString() const { return m_entrance; }
    QString startedDateTimeString() const { return m_started; }
    QString finishedDateTimeString() const { return m_finished; }
    QString prizePoolString() const { return m_prizePool; }
    QString entrantsEntriesString() const { return m_entrants; }
    QString offlineBuyinAmount() const { return m_offlineBuyin; }
    bool isRanked() const { return m_isRanked; }
    // Belongs to ranked results only: an unranked reply leaves this value and the points list as
    // they were, so read isRanked() first.
    int knockoutPoints() const { return m_knockoutPoints; }
    // Both lists are members of this object. Callers must not delete the returned pointers or use
    // them after the screen is destroyed.
    ReportListModel* resultsEntries() { return &m_entries; }
    ReportListModel* pointsPerPlacement() { return &m_points; }
    // False until a reply has been applied, so a list that is empty because nothing has arrived is
    // not reported as having no records.
    bool isNoRecords_resultsEntries() const { return m_noEntries; }
    bool isNoRecords_pointsPerPlacement() const { return m_noPoints; }

signals:
    // Covers every result property at once, so it has to be emitted after all the fields and both
    // lists are filled; an earlier emit would let QML read a mix of old and new values.
    void resultsChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    // Copies what it needs out of the reply and keeps no reference to it.
    void apply(const TourneyDetailResultsModel& r);
    void useBar(bool ranked);

    QString m_roomName;
    int m_tournamentID = 0;
    QString m_name, m_desc, m_type, m_structure, m_state, m_entrance, m_started, m_finished;
    QString m_prizePool, m_entrants, m_offlineBuyin;
    bool m_isRanked = false;
    int m_knockoutPoints = 0;
    ReportListModel m_entries;
    ReportListModel m_points;
    bool m_noEntries = false;
    bool m_noPoints = false;
    // Each kind of bar (two tabs, three tabs) remembers its own tab.
    bool m_rankedBar = false;
    // Kept apart from the three-tab index because tab 2 exists only in the ranked bar.
    int m_savedPart = 0;
    int m_savedAll = 0;
};

} // namespace felt
