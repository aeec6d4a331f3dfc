// The host's lottery report over loopback: the room's games, one game's
// players, a player's hands and a hand's lines, each opened by a tap through
// the real screen manager.
#include "view/TableRoadFixture.h"

#include "constants/Move.h"
#include "support/DevLottery.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReporting_Main.h"
#include "view/privateRoom/reporting/slotLotto/gameDetail/SlotLottoReporting_GameDetail.h"
#include "view/privateRoom/reporting/slotLotto/hands/SlotLottoReporting_Hands.h"
#include "view/privateRoom/reporting/slotLotto/lines/SlotLottoReporting_HandDetail.h"

namespace felt::test {

namespace {

using Game = DevLottery::Game;
using Line = DevLottery::Line;

// The report's main screen does not open for a logged-out player, as the last test shows, so the
// login is set before each test starts.
class SlotLottoReportTest : public TableRoadTest {
protected:
    void SetUp() override
    {
        TableRoadTest::SetUp();
        connection->isLoggedIn = true;
    }
    // Rows count from 0 in the order shown. A failed ASSERT here leaves this helper and not the
    // test, which is why callers check the current screen right after the tap.
    void tapRow(int index)
    {
        QQuickItem* list = find(QStringLiteral("listCmp"));
        ASSERT_TRUE(list);
        const QList<QQuickItem*> rows = shownRows(list);
        ASSERT_LT(index, rows.size());
        click(rows[index]);
    }
};

// A report line with fixed hand names. Neither key depends on the cards, so the names say nothing
// about how the hand was valued.
Line line(int n, double wager, double match, double bonus, const char* cards)
{
    Line l;
    l.lineNumber = n;
    l.wagerAmount = wager;
    l.wonMatch = match;
    l.wonBonus = bonus;
    l.cards = QString::fromLatin1(cards);
    l.matchKey = QStringLiteral("SlotLottoMatch2");
    // This key has no text on purpose. The lines screen then shows the key itself in brackets,
    // which the test looks for.
    l.bonusKey = QStringLiteral("NoSuchHandValue");
    return l;
}

} // namespace

// Each level is opened from the one above and puts one more id into its tag, up to the hand's
// lines. The games and the players are asked from the server; hands and lines come up from the
// players' reply, with nothing further sent to the client.
TEST_F(SlotLottoReportTest, DrillsFromGamesToPlayersToHandsToLines)
{
    sm->open(SlotLottoReporting_Main::screenConfig(QStringLiteral("Friday game"), 2, 57));
    settleFor(50);
    auto* main = current<SlotLottoReporting_Main>();
    ASSERT_TRUE(main);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoReporting_Main: 2|57"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_reporting));
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_reporting), PayloadBuilder(Move::c_slot_lotto_reporting).i32(7).i32(2).i32(57).payload());

    // No games: the notice with the total; a refresh that brings games hides it.
    server.sendPayload(0, DevLottery::reportingPayload(2, 57, 0, {}));
    ASSERT_TRUE(waitFor([&] { return main->currentStateVesk() == QLatin1String("loaded"); }));
    // The list is empty and the total is 0, and the screen counts as loaded all the same, so an
    // empty report does not look like one still waiting.
    EXPECT_TRUE(main->isNoRecords());
    EXPECT_TRUE(find(QStringLiteral("noRecords"))->isVisible());
    scene.click(find(QStringLiteral("refreshIcon")));
    EXPECT_EQ(main->currentStateVesk(), QStringLiteral("loading"));
    // The server keeps the first request in its list, so the refresh is recognised by the count
    // reaching 2.
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_slot_lotto_reporting).size() == 2; }));
    // Equal limits of 1000 are shown as the single short figure "1k". Currency id 1 gives the
    // first colour checked below and id 4 the second.
    Game gold { 501, 2, 57, QStringLiteral("Gold rush"), 1, 1, true, 1000, 1000, {} };
    Game ruby { 502, 2, 57, QStringLiteral("Ruby three"), 1, 4, false, 1, 5, {} };
    server.sendPayload(0, DevLottery::reportingPayload(2, 57, 1234.5, { gold, ruby }));
    ASSERT_TRUE(waitFor([&] { return main->currentStateVesk() == QLatin1String("loaded"); }));
    EXPECT_FALSE(main->isNoRecords());
    // The total is the figure sent with the reply, not a sum the screen makes from its games.
    EXPECT_DOUBLE_EQ(main->goldTotal(), 1234.5);
    ASSERT_EQ(main->rows().size(), 2);
    EXPECT_EQ(main->rows()[0].toMap().value("color").value<QColor>(), QColor(0xFFC400));
    EXPECT_EQ(main->rows()[1].toMap().value("color").value<QColor>(), QColor(0xFF0000));
    EXPECT_EQ(main->rows()[0].toMap().value("stakesText").toString(), QStringLiteral("1k"));
    EXPECT_EQ(main->rows()[1].toMap().value("gameTypeText").toString(), QStringLiteral("3-Card Game"));
    scene.save(QStringLiteral("slot_lotto_report_games"));

    // The row's chevron opens the game as the row does.
    {
        const QList<QQuickItem*> rows = shownRows(find(QStringLiteral("listCmp")));
        ASSERT_FALSE(rows.isEmpty());
        click(chevronIn(rows[0]));
    }
    auto* detail = current<SlotLottoReporting_GameDetail>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoReporting_GameDetail: 2|57|501"));
    ASSERT_TRUE(server.waitForMessage(Move::c_slot_lotto_reporting_gameDetail));
    EXPECT_EQ(lastSoFar(Move::c_slot_lotto_reporting_gameDetail),
              PayloadBuilder(Move::c_slot_lotto_reporting_gameDetail).i32(7).i32(2).i32(57).i32(501).payload());
    // Another game's players are not this screen's.
    server.sendPayload(0, DevLottery::gameDetailPayload(2, 57, 502, { { 1, QStringLiteral("x"), 1, 0, 0, 0, {} } }));
    // Nothing is supposed to change here, so there is no condition to wait for; the events get a
    // fixed time, and the screen must still be loading.
    settleFor(50);
    EXPECT_EQ(detail->currentStateVesk(), QStringLiteral("loading"));
    DevLottery::Hand h1 { 900, 0, QStringLiteral("AhKd2c3s4h"),
                          { line(3, 10, 0, 0, "2s3s4s5s7s"), line(1, 10, 25, 5, "AhKdQc9s2h"), line(2, 5, 0, 0, "6d7d") } };
    // Wagers and wins are both 10, so the net is zero and the row takes the neutral colour, not
    // the winning one.
    DevLottery::Hand h2 { 800, 0, QStringLiteral("AhKd2c3s4h"), { line(1, 10, 10, 0, "AhKdQc9s2h") } };
    // The players arrive as -2.5, 30 and 0 and are listed from the highest amount to the lowest,
    // so alice moves to row 0 and loser to row 2.
    server.sendPayload(0, DevLottery::gameDetailPayload(2, 57, 501,
                                                        { { 55, QStringLiteral("loser"), -2.5, 1, 1, 2.5, {} },
                                                          { 1234, QStringLiteral("alice"), 30, 2, 4, 35, { h1, h2 } },
                                                          { 66, QStringLiteral("even"), 0, 0, 0, 0, {} } }));
    ASSERT_TRUE(waitFor([&] { return detail->currentStateVesk() == QLatin1String("loaded"); }));
    ASSERT_EQ(detail->rows().size(), 3);
    EXPECT_EQ(detail->rows()[0].toMap().value("nickname").toString(), QStringLiteral("alice"));
    EXPECT_EQ(detail->rows()[0].toMap().value("handsPlayed").toString(), QStringLiteral("2"));
    EXPECT_EQ(detail->rows()[2].toMap().value("nickname").toString(), QStringLiteral("loser"));
    // Amounts with a fraction get two decimals, while whole ones such as the net of 5 below are
    // shown without any.
    EXPECT_EQ(detail->rows()[2].toMap().value("amount").toString(), QStringLiteral("-2.50"));

    tapRow(0);
    auto* hands = current<SlotLottoReporting_Hands>();
    ASSERT_TRUE(hands);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoReporting_Hands: 2|57|501|1234"));
    EXPECT_EQ(hands->nickname(), QStringLiteral("alice"));
    ASSERT_EQ(hands->rows().size(), 2);
    // The record's order, whatever the ids.
    EXPECT_EQ(hands->rows()[0].toMap().value("handID").toString(), QStringLiteral("900"));
    // Wagered 25, won 30: net 5.
    EXPECT_EQ(hands->rows()[0].toMap().value("amountWon").toString(), QStringLiteral("5"));
    EXPECT_EQ(hands->rows()[0].toMap().value("color").value<QColor>(), QColor(0x2EB463));
    EXPECT_EQ(hands->rows()[1].toMap().value("amountWon").toString(), QStringLiteral("0"));
    EXPECT_EQ(hands->rows()[1].toMap().value("color").value<QColor>(), QColor(0xEEEEEE));
    scene.save(QStringLiteral("slot_lotto_report_hands"));

    tapRow(0);
    auto* hand = current<SlotLottoReporting_HandDetail>();
    ASSERT_TRUE(hand);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoReporting_HandDetail: 900"));
    EXPECT_EQ(hand->matchCards().size(), 5);
    ASSERT_EQ(hand->rows().size(), 3);
    // The stripe follows the line number, odd and even, so rows 0 and 2 look alike.
    const QList<QColor> stripes { QColor(0x404453), QColor(0x263237), QColor(0x404453) };
    for (int i = 0; i < 3; ++i) {
        const QVariantMap row = hand->rows()[i].toMap();
        EXPECT_EQ(row.value("lineNumber").toInt(), i + 1);
        EXPECT_EQ(row.value("background").value<QColor>(), stripes[i]);
    }
    // The line row shows the wager and the wins, not the line's net.
    EXPECT_EQ(hand->rows()[0].toMap().value("wagerAmount").toString(), QStringLiteral("10"));
    EXPECT_EQ(hand->rows()[0].toMap().value("wonAmount_matchCards").toString(), QStringLiteral("25"));
    EXPECT_EQ(hand->rows()[0].toMap().value("handValueID_handBonusID").toString(), QStringLiteral("[NoSuchHandValue]"));
    EXPECT_EQ(hand->rows()[0].toMap().value("cards").toList().size(), 5);
    EXPECT_EQ(hand->rows()[1].toMap().value("cards").toList().size(), 3); // a short text counts as three cards
    // "6d7d" fills two of the three places, and the place left over holds -1 instead of a card.
    EXPECT_EQ(hand->rows()[1].toMap().value("cards").toList()[2].toInt(), -1);
    scene.save(QStringLiteral("slot_lotto_report_lines"));

    // Closing goes back up, each screen as it was, with no new request.
    scene.click(find(QStringLiteral("closeIcon")));
    settleFor(30);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoReporting_Hands: 2|57|501|1234"));
    scene.click(find(QStringLiteral("closeIcon")));
    settleFor(30);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoReporting_GameDetail: 2|57|501"));
    // The players are still listed after coming back from two levels down, and the request count
    // on the next line shows they were kept, not fetched again.
    EXPECT_EQ(current<SlotLottoReporting_GameDetail>()->rows().size(), 3);
    EXPECT_EQ(server.messages(Move::c_slot_lotto_reporting_gameDetail).size(), 1);
}

// The main screen is turned away without a login. The hand detail gets its hand as an object from
// the caller and opens regardless.
TEST_F(SlotLottoReportTest, LoggedOutOpensOnlyTheHandDetail)
{
    LocalPlayer::isLoggedIn = false;
    sm->open(SlotLottoReporting_Main::screenConfig(QStringLiteral("R"), 3, 9));
    settleFor(30);
    // The refused open is seen by the tag of the current screen, which must not have become the
    // report's.
    EXPECT_NE(sm->currentTag(), QStringLiteral("SlotLottoReporting_Main: 3|9"));
    // A hand with an id and no lines. The detail shows its empty notice, and a net of zero takes
    // the neutral colour.
    auto hand = std::make_shared<SlotLotto_HandWithLinesModel>();
    hand->handModel = std::make_shared<SlotLotto_HandModel>();
    hand->handModel->id = 31;
    sm->open(SlotLottoReporting_HandDetail::screenConfig(3, hand));
    settleFor(30);
    EXPECT_EQ(sm->currentTag(), QStringLiteral("SlotLottoReporting_HandDetail: 31"));
    auto* detail = current<SlotLottoReporting_HandDetail>();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->isNoRecords());
    EXPECT_EQ(detail->netColor(), QColor(0xEEEEEE));
}

} // namespace felt::test
