/*
 * Holds the three report lists, their no-records flags and the totals that a report screen shows.
 * The list models are members whose addresses do not change, which is why their properties are
 * constant while flags and totals are announced by changed(). A screen calls fill() with each
 * summary it receives, and looks up a tapped row through tourneyAt() or bbjAt().
 */
#pragma once

#include "view/helpers/panelScreens/ReportListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

struct PrivateRoomReportingModel;
struct BBJListModel;
struct TourneyListModel;

// What a room's summary shows, shared by the reporting hub and the finished
// room view: the ring-game, tournament and jackpot lists with their no-records
// flags, and the member count and money totals.
class RoomReportLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the report screens")
    Q_PROPERTY(QObject* ringGameStats READ ringGameStats CONSTANT)
    Q_PROPERTY(QObject* tourneyStats READ tourneyStats CONSTANT)
    Q_PROPERTY(QObject* bbjs READ bbjs CONSTANT)
    Q_PROPERTY(bool isNoRecords_ringGameStats READ isNoRecords_ringGameStats NOTIFY changed)
    Q_PROPERTY(bool isNoRecords_tourneyStats READ isNoRecords_tourneyStats NOTIFY changed)
    Q_PROPERTY(bool isNoRecords_bbjs READ isNoRecords_bbjs NOTIFY changed)
    Q_PROPERTY(int players READ players NOTIFY changed)
    Q_PROPERTY(QString chipsAddedString READ chipsAddedString NOTIFY changed)
    Q_PROPERTY(QString chipsRemainingString READ chipsRemainingString NOTIFY changed)
    Q_PROPERTY(QString rakeEarnedString READ rakeEarnedString NOTIFY changed)
public:
    explicit RoomReportLists(QObject* parent = nullptr);

    // A missing summary empties every list.
    void fill(const PrivateRoomReportingModel* model);

    // The three list getters hand out pointers to members: they stay valid as long as this object
    // lives, and the caller must not delete them.
    ReportListModel* ringGameStats() { return &m_ring; }
    ReportListModel* tourneyStats() { return &m_tourneys; }
    ReportListModel* bbjs() { return &m_bbjs; }
    bool isNoRecords_ringGameStats() const { return m_noRing; }
    bool isNoRecords_tourneyStats() const { return m_noTourneys; }
    bool isNoRecords_bbjs() const { return m_noBbjs; }
    int players() const { return m_players; }
    QString chipsAddedString() const { return m_chipsAdded; }
    QString chipsRemainingString() const { return m_chipsRemaining; }
    QString rakeEarnedString() const { return m_rakeEarned; }
    // The record behind a row, or none.
    std::shared_ptr<TourneyListModel> tourneyAt(int row) const;
    // The row is an index into the list shown, which can differ from the position in the reply, as
    // null records are left out. An index out of range gives null.
    std::shared_ptr<BBJListModel> bbjAt(int row) const;

signals:
    void changed();

private:
    ReportListModel m_ring;
    ReportListModel m_tourneys;
    ReportListModel m_bbjs;
    // Matches m_tourneys row for row, as m_bbjRecords does m_bbjs. The ring list has no such
    // partner because no lookup goes back from its rows.
    QList<std::shared_ptr<TourneyListModel>> m_tourneyRecords;
    QList<std::shared_ptr<BBJListModel>> m_bbjRecords;
    // False until the first fill(), so an unanswered request is not shown as a room without
    // records.
    bool m_noRing = false;
    bool m_noTourneys = false;
    bool m_noBbjs = false;
    int m_players = 0;
    QString m_chipsAdded;
    QString m_chipsRemaining;
    QString m_rakeEarned;
};

} // namespace felt
