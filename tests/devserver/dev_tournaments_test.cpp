// The dev server's tournaments on their own, at a fast pace: the multi-table
// freeroll is announced, opens, fills, starts on time, breaks tables up as the field shrinks, places
// every entry exactly once and pays three; a fresh one opens after it.
#include "support/DevTournaments.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "wire/WireReader.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTest>

using namespace felt;
using felt::test::DevAccount;
using felt::test::DevPacing;
using felt::test::DevTournaments;
using felt::test::PayloadBuilder;

namespace {

TEST(DevTournaments, TheMultiTableFreerollPlaysToItsPaidPlaces)
{
    QList<qint32> sent; // message ids, to the one watching connection
    DevAccount account{ QStringLiteral("dev"), QStringLiteral("dev"), QStringLiteral("Dev") };
    DevTournaments dev(account, DevPacing{ 1, 1, 8, 1 }, [] { return QStringLiteral("127.0.0.1:1"); },
        [&](int, const QByteArray& payload) { sent.append(WireReader(payload).readInt()); });
    const auto ask = [&](qint32 id, QList<qint32> fields) {
        PayloadBuilder b(id);
        for (qint32 f : fields)
            b.i32(f);
        WireReader in(b.fields());
        return dev.handle(1, id, in, 1001);
    };
    EXPECT_FALSE(ask(Move::c_ping, {}));
    ASSERT_TRUE(ask(Move::c_updateViewSubscription_Tournaments, { 1001, 1, -1 }));
    ASSERT_EQ(dev.tourneys().size(), 2);
    const DevTournaments::Tourney mtt = dev.tourneys()[1];
    ASSERT_FALSE(mtt.sitnGo);
    const qint32 tid = mtt.id.tournamentID;
    // Announced first: registration is refused until it opens.
    EXPECT_EQ(mtt.state, GameConstants::ANNOUNCED);
    ASSERT_TRUE(ask(Move::c_t_lobby_viewLobby_createSubscription, { 1001, tid }));
    ASSERT_TRUE(ask(Move::c_t_register, { 1001, tid, 4, 1, 1 }));
    EXPECT_TRUE(dev.tourneys()[1].players.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dev.tourneys()[1].state == GameConstants::REGISTERING; }, 10000));
    ASSERT_TRUE(ask(Move::c_t_register, { 1001, tid, 4, 1, 1 }));
    EXPECT_EQ(dev.tourneys()[1].players.size(), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return dev.tourneys()[1].state == GameConstants::COMPLETED; }, 30000));
    const DevTournaments::Tourney done = dev.tourneys()[1]; // a copy: the list grows
    EXPECT_EQ(done.players.size(), 18);
    QSet<qint32> places;
    for (const auto& p : done.players) {
        EXPECT_FALSE(p.stillIn);
        places.insert(p.placement);
    }
    EXPECT_EQ(places.size(), 18);
    EXPECT_TRUE(places.contains(1) && places.contains(18));
    QSet<qint32> paid;
    for (const auto& p : done.paid)
        paid.insert(p.placement);
    EXPECT_EQ(paid, (QSet<qint32>{ 1, 2, 3 }));
    EXPECT_EQ(sent.count(Move::s_pushT_lobby_tables_remove), 2); // three tables down to one
    EXPECT_GE(sent.count(Move::s_pushT_lobby_bustoutSetPlacement), 17);
    EXPECT_GE(sent.count(Move::s_pushT_lobby_blindsLevel), 1);
    EXPECT_EQ(sent.count(Move::s_t_tournamentLobbyCloseIfThisTournamentState), 3); // to registering, running, completed
    // A fresh freeroll of the same kind opens for registration.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (qsizetype i = 2; i < dev.tourneys().size(); ++i)
            if (!dev.tourneys()[i].sitnGo && dev.tourneys()[i].state == GameConstants::REGISTERING)
                return true;
        return false;
    }, 10000));
}

} // namespace
