/*
 * Keeps the records of a running tournament's lobby and the row models that show them in step. A
 * reply sorts and replaces the tables, ranking and paid places; later pushes find a record by id,
 * change it and touch just its row, without sorting again. Tables and ranking build row texts from
 * the records on demand, so record list and model must change together and in the same order. The
 * detail and paid lists get finished rows instead. Pushes that alter single tables or entries are
 * ignored until the first reply has come.
 */
#include "view/tournament/running/RunningLobbyLists.h"

#include "models/BuddyPlayerPlacementModel.h"
#include "models/PlacementPaidModel.h"
#include "models/TableDetailGridModel.h"
#include "models/TableGridModel.h"
#include "util/Utils.h"

#include <QColor>
#include <QLoggingCategory>

// Warnings and above are logged by default; debug and info output of this category must be
// switched on.
Q_LOGGING_CATEGORY(lcRunningLobby, "felt.view.runninglobby", QtWarningMsg)

#include <algorithm>
#include <functional>
#include <vector>

namespace felt {

namespace {
QString grouped(double v) { return Utils::formatChipsFIXED(v, true); }

// The sorts and row builders dereference every record, so null pointers have to go first.
template <class T>
QList<std::shared_ptr<T>> withoutNulls(QList<std::shared_ptr<T>> list)
{
    list.removeAll(nullptr);
    return list;
}
} // namespace

// The names stand in the order of the values the row builders return: plrsLabel is third, and so
// is numPlayers in tableRow. A column added here needs its value at the same place there.
RunningLobbyLists::RunningLobbyLists()
    : m_tables({ QStringLiteral("tableID"), QStringLiteral("tableLabel"), QStringLiteral("plrsLabel"),
        QStringLiteral("largestStackLabel"), QStringLiteral("smallestStackLabel") })
    , m_detail({ QStringLiteral("playerLabel"), QStringLiteral("chipsLabel") })
    , m_ranking({ QStringLiteral("rankLabel"), QStringLiteral("playerLabel"), QStringLiteral("chipsLabel"),
        QStringLiteral("nicknameColor"), QStringLiteral("bold") })
    , m_paid({ QStringLiteral("rankLabel"), QStringLiteral("playerLabel"), QStringLiteral("prizeLabel") })
{
}

// Stable sorts, so rows the rules leave unordered keep the server's order. The
// keys are read from the records once and sorted on their own: a list of
// thousands of entries is then sorted without going back to the records. A
// list that comes in order (a server sends its ranking by chips) is left as it
// is: a stable sort would give it back unchanged.
template <class T, class Key, class Before>
static void sortByKey(QList<std::shared_ptr<T>>& list, Key key, Before before)
{
    if (list.size() < 2)
        return;
    qsizetype inOrder = 1;
    // Only a later key that belongs strictly before its neighbour breaks the order, so equal keys
    // pass. With chips 900, 500, 500, 700 the walk stops at 700 and the list is sorted.
    while (inOrder < list.size() && !before(key(*list.at(inOrder)), key(*list.at(inOrder - 1))))
        ++inOrder;
    if (inOrder == list.size())
        return;
    using K = decltype(key(*list.constFirst()));
    struct Keyed {
        K key;
        // The record's index in the unsorted list, used to pick it up after the keys are sorted.
        qsizetype at;
    };
    std::vector<Keyed> keys;
    keys.reserve(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        keys.push_back({ key(*list.at(i)), i });
    std::stable_sort(keys.begin(), keys.end(), [&](const Keyed& a, const Keyed& b) { return before(a.key, b.key); });
    QList<std::shared_ptr<T>> sorted;
    sorted.reserve(list.size());
    // Only shared pointers are copied; the records themselves stay where they are.
    for (const Keyed& k : keys)
        sorted.append(list.at(k.at));
    list = std::move(sorted);
}

void RunningLobbyLists::sortRanking(QList<std::shared_ptr<BuddyPlayerPlacementModel>>& players)
{
    struct Key {
        double chips;
        qint32 placement;
    };
    sortByKey(players, [](const BuddyPlayerPlacementModel& p) { return Key { p.chips, p.placement }; },
        [](const Key& a, const Key& b) {
            // Equal chips fall back to the better place: of two entries with 0 chips, place 7
            // comes before place 9.
            if (a.chips != b.chips)
                return a.chips > b.chips;
            return a.placement < b.placement;
        });
}

void RunningLobbyLists::sortTables(QList<std::shared_ptr<TableGridModel>>& tables)
{
    // Largest stack first.
    sortByKey(tables, [](const TableGridModel& t) { return t.largestStack; }, std::greater<double>());
}

void RunningLobbyLists::sortDetail(QList<std::shared_ptr<TableDetailGridModel>>& players)
{
    sortByKey(players, [](const TableDetailGridModel& p) { return p.chips; }, std::greater<double>());
}

void RunningLobbyLists::sortPaid(QList<std::shared_ptr<PlacementPaidModel>>& places)
{
    // Ascending, so first place leads.
    sortByKey(places, [](const PlacementPaidModel& p) { return p.placement; }, std::less<qint32>());
}

TourneyRowsModel::Row RunningLobbyLists::tableRow(const TableGridModel& t)
{
    // The id goes in twice, as a number for tableID and as text for tableLabel.
    return { t.tableID, QString::number(t.tableID), QString::number(t.numPlayers), grouped(t.largestStack),
        grouped(t.smallestStack) };
}

TourneyRowsModel::Row RunningLobbyLists::rankingRow(const BuddyPlayerPlacementModel& p)
{
    // QColor made from a QRgb ignores the alpha byte, so the nickname is drawn opaque.
    return { p.placementString(), p.nickname(), p.chipsLabel(), QColor(QRgb(p.nicknameColor())), p.isBold() };
}

void RunningLobbyLists::takeReply(QList<std::shared_ptr<TableGridModel>> tables,
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players, QList<std::shared_ptr<PlacementPaidModel>> paid)
{
    // From here on pushes have lists to work on and are let through.
    m_hasReply = true;
    players = withoutNulls(std::move(players));
    sortRanking(players);
    listPlayers(std::move(players));

    tables = withoutNulls(std::move(tables));
    sortTables(tables);
    // Listed before the model is reset, because the model's row function reads m_tableList.
    m_tableList.list(std::move(tables));
    // The texts of a row are worked out when it is first shown; the records stay in row order.
    m_tables.reset(int(m_tableList.rows().size()), [this](int row) { return tableRow(*m_tableList.rows().at(row)); });
    setPaid(std::move(paid));
}

void RunningLobbyLists::listPlayers(QList<std::shared_ptr<BuddyPlayerPlacementModel>> players)
{
    // The row function looks into m_entryList whenever it is called, not at a copy, so the new
    // list has to be in place before the reset.
    m_entryList.list(std::move(players));
    m_ranking.reset(int(m_entryList.rows().size()), [this](int row) { return rankingRow(*m_entryList.rows().at(row)); });
}

void RunningLobbyLists::addTables(const QList<std::shared_ptr<TableGridModel>>& tables)
{
    if (!m_hasReply)
        return;
    for (const auto& t : tables) {
        if (!t)
            continue;
        // A table already listed is replaced where it stands, not listed twice.
        const int before = m_tableList.rowOf(t->tableID);
        // The limit holds back new ids only; a full lobby still takes updates of listed tables,
        // which is why the loop goes on instead of ending.
        if (before < 0 && m_tableList.rows().size() >= MAX_TABLES) {
            // The flag keeps a run of pushes to a full lobby from logging a line for each table.
            if (!m_tablesFullNoted)
                qCWarning(lcRunningLobby) << "running lobby full:" << MAX_TABLES << "tables, dropping new ones";
            m_tablesFullNoted = true;
            continue;
        }
        // After put the id is always listed, so whether it was new had to be read beforehand. A
        // new table goes to the end, whatever its stacks.
        const int row = m_tableList.put(t);
        if (before >= 0)
            m_tables.replace(row, tableRow(*t));
        else
            m_tables.append(tableRow(*t));
    }
}

void RunningLobbyLists::removeTables(const QList<qint32>& tableIDs)
{
    if (!m_hasReply)
        return;
    // Each row is looked up after the earlier removals: for tables in rows 1 and 2, the second has
    // moved up to row 1 when its turn comes, in the list and the model alike.
    for (qint32 id : tableIDs)
        if (const int row = m_tableList.remove(id); row >= 0)
            m_tables.remove(row);
}

void RunningLobbyLists::updateTable(qint32 tableID, qint32 numPlayers, double largestStack, double smallestStack)
{
    if (!m_hasReply)
        return;
    const auto t = m_tableList.find(tableID);
    if (!t)
        return;
    // Changed in the shared record, so a row not yet drawn shows the new numbers too. The table
    // keeps its row even if its largest stack now beats the one above.
    t->numPlayers = numPlayers;
    t->largestStack = largestStack;
    t->smallestStack = smallestStack;
    if (const int row = m_tableList.rowOf(*t); row >= 0)
        m_tables.redraw(row, [&] { return tableRow(*t); });
}

void RunningLobbyLists::setDetail(QList<std::shared_ptr<TableDetailGridModel>> players)
{
    players = withoutNulls(std::move(players));
    sortDetail(players);
    // The detail records are not kept, so setChips and bustOut don't reach these rows.
    QList<TourneyRowsModel::Row> rows;
    rows.reserve(players.size());
    for (const auto& p : players)
        rows.append({ p->nickname, grouped(p->chips) });
    m_detail.reset(std::move(rows));
}

void RunningLobbyLists::clearDetail() { m_detail.reset({}); }

void RunningLobbyLists::setPlayers(const QList<std::shared_ptr<BuddyPlayerPlacementModel>>& players)
{
    // Keeps the caller's order, unlike takeReply, and does not wait for a reply. Null records are
    // dropped by ListedById::list.
    listPlayers(players);
}

void RunningLobbyLists::redrawEntry(const BuddyPlayerPlacementModel& p)
{
    if (const int row = m_entryList.rowOf(p); row >= 0)
        m_ranking.redraw(row, [&] { return rankingRow(p); });
}

void RunningLobbyLists::setChips(const QList<qint32>& entryIDs, const QList<double>& chips)
{
    if (!m_hasReply)
        return;
    // Ids and chips are paired by index; with three ids and two amounts the third entry is left
    // alone.
    const qsizetype n = std::min(entryIDs.size(), chips.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto p = m_entryList.find(entryIDs[i]);
        if (!p)
            continue;
        // The entry stays in its row even when the new amount would rank it elsewhere.
        p->chips = chips[i];
        redrawEntry(*p);
    }
}

void RunningLobbyLists::bustOut(const QList<qint32>& entryIDs, const QList<qint32>& placements)
{
    if (!m_hasReply)
        return;
    const qsizetype n = std::min(entryIDs.size(), placements.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto p = m_entryList.find(entryIDs[i]);
        if (!p)
            continue;
        // Both fields are set before the redraw, which builds the row from the record. The chips
        // are not touched here.
        p->placement = placements[i];
        p->isInTournamentStill = false;
        redrawEntry(*p);
    }
}

void RunningLobbyLists::setPaid(QList<std::shared_ptr<PlacementPaidModel>> paid)
{
    paid = withoutNulls(std::move(paid));
    sortPaid(paid);
    // Finished texts again: a changed prize or winner needs a new call with the full list.
    QList<TourneyRowsModel::Row> rows;
    rows.reserve(paid.size());
    for (const auto& p : paid)
        rows.append({ p->placementLabel, p->nickname, p->prizesString });
    m_paid.reset(std::move(rows));
}

qint32 RunningLobbyLists::tableIDAt(int row) const
{
    // Rows of m_tableList and of the tables model match, so a row tapped on screen can be used as
    // the index here. Any row outside the list gives -1.
    const auto& rows = m_tableList.rows();
    return row >= 0 && row < rows.size() ? rows[row]->tableID : -1;
}

} // namespace felt
