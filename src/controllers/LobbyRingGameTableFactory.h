#pragma once

#include "controllers/LobbyRowList.h"
#include "models/LobbyRingGameTableModel.h"

namespace felt {

namespace detail {

// Ring and fast-fold rows share their roles and their order: smaller first blind first.
template <class Row>
struct RingRowTraits {
    static bool less(const Row& a, const Row& b) { return a.blind1 < b.blind1; }
    static const QString& server(const Row& r) { return r.IP_Port; }
    static QList<QByteArray> roleNames();
    static QVariant field(const Row& r, int i);
};

struct RingTableTraits : RingRowTraits<LobbyRingGameTableModel> {
    static qint32 key(const LobbyRingGameTableModel& r) { return r.tableID; }
};

struct FastPoolTraits : RingRowTraits<LobbyFastPokerRingGameModel> {
    static qint32 key(const LobbyFastPokerRingGameModel& r) { return r.gameID; }
};

// The statistics pushes of ring and fast-fold rows: each changes one row in place (no
// sort) and returns it, or null when the key isn't listed.
template <class Row, class Traits>
class RingRowList : public LobbyRowList<Row, Traits> {
public:
    using LobbyRowList<Row, Traits>::LobbyRowList;
    using RowPtr = std::shared_ptr<Row>;

    RowPtr setPlayersPlaying(qint32 key, qint32 numSeatedPlayers)
    {
        return this->changeRow(key, [&](Row& r) {
            r.numSeatedPlayers = numSeatedPlayers;
            r.doPlrsTableText();
        });
    }
    RowPtr setAvgPot(qint32 key, double averagePot)
    {
        return this->changeRow(key, [&](Row& r) {
            r.averagePot = averagePot;
            r.doAvgPotText();
        });
    }
    RowPtr setPlayersPerFlop(qint32 key, qint32 plrsFlop)
    {
        return this->changeRow(key, [&](Row& r) {
            r.plrsFlop = plrsFlop;
            r.doPlayersPerFlopText();
        });
    }
    RowPtr setHandsHour(qint32 key, qint32 handsPerHour)
    {
        return this->changeRow(key, [&](Row& r) { r.handsPerHour = handsPerHour; });
    }
};

} // namespace detail

// The ring tables of one lobby, unique by tableID, sorted by blind1.
class LobbyRingGameTableFactory : public detail::RingRowList<LobbyRingGameTableModel, detail::RingTableTraits> {
public:
    using RingRowList::RingRowList;

    void add(const RowPtr& row) { addRow(row); }
    void update(const RowPtr& row) { updateRow(row); }
    void addTables(const Rows& rows) { addRows(rows); }
    // A list push from one server: removeTables(IP_Port) then addTables(rows), announced as one change.
    void pushTables(const QString& IP_Port, const Rows& rows) { replaceServerRows(IP_Port, rows); }
    RowPtr getTable(qint32 tableID) const { return find(tableID); }
    const Rows& getTables() const { return listedRows(); }
    void remove(qint32 tableID) { removeKey(tableID); }
    void removeTables(const QString& IP_Port) { removeServerRows(IP_Port); }
    void clear() { clearRows(); }
    void updateText() { updateTextAll(); }
};

// The fast-fold pools of one lobby, unique by gameID, sorted by blind1.
class LobbyFastPokerRingGameFactory
    : public detail::RingRowList<LobbyFastPokerRingGameModel, detail::FastPoolTraits> {
public:
    using RingRowList::RingRowList;

    void add(const RowPtr& row) { addRow(row); }
    void update(const RowPtr& row) { updateRow(row); }
    void addGames(const Rows& rows) { addRows(rows); }
    // A list push from one server: removeGames(IP_Port) then addGames(rows), announced as one change.
    void pushGames(const QString& IP_Port, const Rows& rows) { replaceServerRows(IP_Port, rows); }
    RowPtr getGame(qint32 gameID) const { return find(gameID); }
    const Rows& getGames() const { return listedRows(); }
    void remove(qint32 gameID) { removeKey(gameID); }
    void removeGames(const QString& IP_Port) { removeServerRows(IP_Port); }
    void clear() { clearRows(); }
    void updateText() { updateTextAll(); }
};

} // namespace felt
