#include "controllers/LobbyRingGameTableFactory.h"
#include "view/lobby/LobbyGameFilter.h"

#include "support/ModelMirror.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace felt;

namespace {

std::shared_ptr<LobbyRingGameTableModel> table(qint32 id, double blind, int gameType, const QString& server)
{
    auto r = std::make_shared<LobbyRingGameTableModel>();
    r->tableID = id;
    r->blind1 = blind;
    r->blind2 = blind * 2;
    r->gameTypeID = gameType;
    r->IP_Port = server;
    r->updateText();
    return r;
}

int tableIdRole(const QAbstractItemModel& m)
{
    return m.roleNames().key("tableID", -1);
}

// The keys of the list's rows the filter should show, in list order.
QList<qint32> passing(const LobbyRingGameTableFactory& list, int gameType)
{
    QList<qint32> out;
    for (const auto& r : list.getTables())
        if (gameType == -1 || r->gameTypeID == gameType)
            out.append(r->tableID);
    return out;
}

QList<qint32> shown(const LobbyGameFilter& filter)
{
    QList<qint32> out;
    const int role = tableIdRole(filter);
    for (int i = 0; i < filter.rowCount(); ++i)
        out.append(filter.data(filter.index(i), role).toInt());
    return out;
}

} // namespace

// Every kind of change of the list, and of the filter, under a filter that passes all
// rows and under one that passes some: the shown rows are the list's rows that pass,
// in its order, and the filter's signals alone describe every change.
TEST(LobbyGameFilter, FollowsEveryChangeOfTheListWithItsSignals)
{
    LobbyRingGameTableFactory ring;
    LobbyGameFilter filter;
    filter.setList(&ring);
    ModelMirror mirror(filter, tableIdRole(ring));
    quint32 seed = 777;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(n));
    };
    const QStringList servers{"A:1", "B:2", "C:3"};
    const QList<int> pickers{-1, 1, 2};
    int gameType = -1;
    for (int step = 0; step < 2500; ++step) {
        const int op = next(12);
        const int s = next(3);
        if (op < 3) {
            const int id = next(90);
            const int blind = next(20);
            ring.add(table(qint32(s * 1000 + id), blind, next(3), servers[s]));
        } else if (op < 6) {
            // Now and then a push of many new tables spread through the list.
            LobbyRingGameTableFactory::Rows rows;
            const int n = next(5) == 0 ? 200 : next(8);
            for (int i = 0; i < n; ++i) {
                const int id = next(n == 200 ? 900 : 90);
                const int blind = next(400);
                rows.append(table(qint32(s * 1000 + id), blind / 20.0, next(3), servers[s]));
            }
            ring.pushTables(servers[s], rows);
        } else if (op < 7) {
            ring.remove(qint32(s * 1000 + next(90)));
        } else if (op < 8) {
            ring.removeTables(servers[s]);
        } else if (op < 10) {
            // A row's game type or sort value changes where it stands.
            const int type = next(3);
            const double blind = next(20);
            ring.changeRow(qint32(s * 1000 + next(90)), [&](LobbyRingGameTableModel& r) {
                if (next(2))
                    r.gameTypeID = type;
                else
                    r.blind1 = blind;
            });
        } else if (op < 11) {
            gameType = pickers[next(3)];
            filter.setGameTypeID(gameType);
        } else if (next(5) == 0) {
            ring.clear();
        } else {
            // A listed table's new row, which may name another server.
            const int id = next(90);
            const int blind = next(20);
            const int type = next(3);
            ring.update(table(qint32(s * 1000 + id), blind, type, servers[next(3)]));
        }
        // Read from the list first: reading it takes in its pending additions,
        // which the filter then follows (the order of a macro's arguments is the
        // compiler's).
        const auto expected = passing(ring, gameType);
        ASSERT_EQ(shown(filter), expected) << "step " << step;
        ASSERT_EQ(filter.count(), expected.size()) << "step " << step;
        ASSERT_EQ(mirror.keys(), shown(filter)) << "step " << step;
        for (int i = 0; i < filter.rowCount(); ++i)
            ASSERT_EQ(filter.rowOf(ring, i)->tableID, shown(filter)[i]) << "step " << step;
    }
}

// A push of many new tables from a server whose rows are shown, between the other
// servers' rows: the view is told which shown places change, never to start again.
TEST(LobbyGameFilter, LargePushUnderAFilterIsNoReset)
{
    LobbyRingGameTableFactory ring;
    for (int s = 0; s < 8; ++s) {
        LobbyRingGameTableFactory::Rows rows;
        for (int i = 0; i < 500; ++i)
            rows.append(table(qint32(s * 10000 + i), i * 8 + s, i % 2, QString("S%1:1").arg(s)));
        ring.pushTables(QString("S%1:1").arg(s), rows);
    }
    LobbyGameFilter filter;
    filter.setList(&ring);
    filter.setGameTypeID(1);
    ModelMirror mirror(filter, tableIdRole(ring));
    QSignalSpy reset(&filter, &QAbstractItemModel::modelReset);
    QSignalSpy layout(&filter, &QAbstractItemModel::layoutChanged);

    LobbyRingGameTableFactory::Rows fresh;
    for (int i = 0; i < 500; ++i)
        fresh.append(table(qint32(90000 + i), i * 8 + 3.5, i % 2, "S3:1"));
    ring.pushTables("S3:1", fresh);

    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(layout.count(), 0);
    const auto passingOne = passing(ring, 1);
    EXPECT_EQ(shown(filter), passingOne);
    EXPECT_EQ(mirror.keys(), shown(filter));
    EXPECT_TRUE(shown(filter).contains(90001));
    EXPECT_FALSE(shown(filter).contains(30001));
}

// An index a view holds on a shown row follows it when the list sorts itself again,
// and lets go when its row no longer passes.
TEST(LobbyGameFilter, HeldIndexFollowsItsRowThroughASort)
{
    LobbyRingGameTableFactory ring;
    ring.addTables({table(1, 1, 1, "A:1"), table(2, 2, 2, "A:1"), table(3, 3, 1, "A:1"), table(4, 4, 1, "A:1")});
    LobbyGameFilter filter;
    filter.setList(&ring);
    filter.setGameTypeID(1); // shows 1, 3, 4
    QPersistentModelIndex held(filter.index(2)); // table 4
    QPersistentModelIndex leaving(filter.index(0)); // table 1
    ring.changeRow(4, [](LobbyRingGameTableModel& r) { r.blind1 = 0.5; });
    ring.changeRow(1, [](LobbyRingGameTableModel& r) { r.gameTypeID = 2; });
    ring.add(table(5, 10, 1, "A:1")); // a new row sorts the list again
    ring.flush();
    EXPECT_EQ(shown(filter), (QList<qint32>{4, 3, 5}));
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(held.row(), 0);
    EXPECT_FALSE(leaving.isValid());
}
