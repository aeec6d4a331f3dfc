#pragma once

#include "models/BuddyPlayerPlacementModel.h"
#include "models/TableGridModel.h"
#include "view/tournament/running/ListedById.h"
#include "view/tournament/running/TourneyRowsModel.h"

#include <QList>

#include <memory>

namespace felt {

struct PlacementPaidModel;
struct TableDetailGridModel;

// The four lists of a running tournament's lobby: its tables, the players of
// one table, the ranking of every entry and the paid places. The reply sorts
// them; pushes then touch only the rows they name, where those rows stand, so a
// list of thousands of tables is never rebuilt for one update.
class RunningLobbyLists {
public:
    // A real tournament runs a few thousand tables; pushed tables past this many are
    // dropped (logged once), so a server can't grow the list for ever.
    static constexpr int MAX_TABLES = 30000;

    RunningLobbyLists();

    // Ranking: more chips first, on equal chips the smaller placement.
    static void sortRanking(QList<std::shared_ptr<BuddyPlayerPlacementModel>>& players);
    // Tables: larger largest stack first.
    static void sortTables(QList<std::shared_ptr<TableGridModel>>& tables);
    // Table detail: more chips first.
    static void sortDetail(QList<std::shared_ptr<TableDetailGridModel>>& players);
    // Paid places: smaller placement first.
    static void sortPaid(QList<std::shared_ptr<PlacementPaidModel>>& places);

    // The reply: all three lists anew, sorted; ids it leaves out are forgotten.
    void takeReply(QList<std::shared_ptr<TableGridModel>> tables,
        QList<std::shared_ptr<BuddyPlayerPlacementModel>> players, QList<std::shared_ptr<PlacementPaidModel>> paid);
    bool hasReply() const { return m_hasReply; }

    void addTables(const QList<std::shared_ptr<TableGridModel>>& tables);
    void removeTables(const QList<qint32>& tableIDs);
    void updateTable(qint32 tableID, qint32 numPlayers, double largestStack, double smallestStack);
    void setDetail(QList<std::shared_ptr<TableDetailGridModel>> players);
    void clearDetail();
    void setPlayers(const QList<std::shared_ptr<BuddyPlayerPlacementModel>>& players);
    void setChips(const QList<qint32>& entryIDs, const QList<double>& chips);
    void bustOut(const QList<qint32>& entryIDs, const QList<qint32>& placements);
    void setPaid(QList<std::shared_ptr<PlacementPaidModel>> paid);

    TourneyRowsModel* tables() { return &m_tables; }
    TourneyRowsModel* detail() { return &m_detail; }
    TourneyRowsModel* ranking() { return &m_ranking; }
    TourneyRowsModel* paid() { return &m_paid; }
    const TourneyRowsModel* tables() const { return &m_tables; }
    const TourneyRowsModel* ranking() const { return &m_ranking; }
    const TourneyRowsModel* paid() const { return &m_paid; }
    const TourneyRowsModel* detail() const { return &m_detail; }

    // The listed table of a row, for the detail view; -1 for a bad row.
    qint32 tableIDAt(int row) const;
    std::shared_ptr<TableGridModel> table(qint32 tableID) const { return m_tableList.find(tableID); }
    std::shared_ptr<BuddyPlayerPlacementModel> entry(qint32 entryID) const { return m_entryList.find(entryID); }
    // How many table and entry ids the lookup tables hold.
    qsizetype knownTables() const { return m_tableList.known(); }
    qsizetype knownEntries() const { return m_entryList.known(); }

private:
    static TourneyRowsModel::Row tableRow(const TableGridModel& t);
    static TourneyRowsModel::Row rankingRow(const BuddyPlayerPlacementModel& p);
    void listPlayers(QList<std::shared_ptr<BuddyPlayerPlacementModel>> players);
    void redrawEntry(const BuddyPlayerPlacementModel& p);

    bool m_hasReply = false;
    bool m_tablesFullNoted = false;
    TourneyRowsModel m_tables;
    TourneyRowsModel m_detail;
    TourneyRowsModel m_ranking;
    TourneyRowsModel m_paid;
    // Records as listed, in row order, and where each id stands.
    ListedById<TableGridModel, &TableGridModel::tableID> m_tableList;
    ListedById<BuddyPlayerPlacementModel, &BuddyPlayerPlacementModel::entryID> m_entryList;
};

} // namespace felt
