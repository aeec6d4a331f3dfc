// Roads of scripts/run that used to end without an answer, tapped through the
// whole client against the dev game server, each to the screen its reply
// fills: a room tournament the host has just made, the cashier of a league
// joined through its invitation, the host's own cash-out, a room table's
// jackpot label, and a renewal the account's gold is short for.
#include "DevServerRoadFixture.h"

#include "Loc.h"
#include "bbj/BadbeatJackpot.h"
#include "view/bbj/BBJWonDialog.h"
#include "view/dialog/LobbyDialog.h"
#include <cmath>
#include "view/lobby/mtt/MTTLongPressDialog.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"
#include "models/TableModel.h"
#include "view/table/RingGameTableView.h"
#include "view/tournament/TournamentLobbyFrame.h"
#include "view/tournament/TournamentViewREGISTERING.h"

#include <QQuickItem>

using namespace felt;
using namespace felt::test;

namespace {

class DevServerAnswersRoad : public DevServerRoad {
protected:
    // The Home Game's table, opened from the hosted room's lobby, and its jackpot label.
    void watchTheHomeTable(RingGameTableView*& table, QQuickItem*& label)
    {
        PRLobbyScreen* lobby = nullptr;
        ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
        ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 1; }));
        lobby->ringGameTapped(0);
        ASSERT_TRUE(waitFor([&] {
            table = current<RingGameTableView>();
            return table && table->tableModel() && table->tableModel()->isTableSyncedYet;
        }));
        ASSERT_TRUE(waitFor([&] { return (label = visibleIn(ScreenManager::instance()->currentScreen(), "bbjWidget")) != nullptr; }));
    }
    void openTab(PRLobbyScreen* lobby, const char* tab)
    {
        ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() != "loading"; }));
        tapNamed(QStringLiteral("tab_") + tab);
    }
    // The shown row of that tournament in the current screen's lists.
    QQuickItem* rowOf(qint32 tournamentID) const
    {
        QList<QQuickItem*> rows;
        collectRows(ScreenManager::instance()->currentScreen(), rows);
        for (QQuickItem* r : rows)
            if (r->property("tournamentID").toInt() == tournamentID)
                return r;
        return nullptr;
    }
    static void collectRows(QQuickItem* root, QList<QQuickItem*>& out)
    {
        for (QQuickItem* child : root->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property("tournamentID").isValid() && child->property("rowIndex").isValid())
                out.append(child);
            else
                collectRows(child, out);
        }
    }
    // The cash-out button of the lobby's Main tab: its pop-up once the reply has filled it.
    PRCashoutDialog* openCashout(PRLobbyScreen* lobby)
    {
        openTab(lobby, "Main");
        tapNamed(QStringLiteral("requestCashoutButton"));
        return popupWhen<PRCashoutDialog>([](PRCashoutDialog* d) { return d->currentStateVesk() != "loading"; });
    }
    double& gold() { return game.accounts().wallets().of(account.playerID).gold; }
};

// Made from the Host tab, the tournament is listed; its row opens its registering
// lobby, and a long press its summary.
TEST_F(DevServerAnswersRoad, ARoomTournamentJustMadeOpensItsLobbyAndItsLongPress)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "Host"));
    tapNamed(QStringLiteral("host_addTournament"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PRAddMTT 2 1001"; }));
    auto* form = current<PRAddMTT>();
    ASSERT_TRUE(form && waitFor([&] { return form->currentStateVesk() == "mainState"; }));
    form->setField("t_nameInput", "Dev Friday Major");
    form->setField("t_descInput", "Deep stacks, late registration");
    form->setField("buyInInput", "20");
    form->addButton_triggeredHandler();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    PopupManager::instance()->removeAllPopUps();
    ASSERT_TRUE(waitFor([&] { return lobby->mttsNum() == 1; }));

    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "MTTs"));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitFor([&] { return (row = rowOf(lobby->lobby()->mtt.rows().value(0)->tournamentID)) != nullptr; }));
    const qint32 id = row->property("tournamentID").toInt();
    scene.window->grabWindow();
    scene.click(row);
    TournamentViewREGISTERING* registering = nullptr;
    ASSERT_TRUE(waitFor([&] {
        registering = current<TournamentViewREGISTERING>();
        return registering && registering->currentStateVesk() == "summaryGroup";
    }));
    EXPECT_EQ(registering->tournamentID(), id);
    EXPECT_EQ(registering->roomID(), 1001);
    settle();
    scene.save(QStringLiteral("devserver_answers_1_room_tournament_lobby"));

    tapNamed(QStringLiteral("closeIcon"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    ASSERT_TRUE(waitFor([&] { return (row = rowOf(id)) != nullptr; }));
    scene.window->grabWindow();
    scene.longPress(row);
    auto* summary = popupWhen<MTTLongPressDialog>([](MTTLongPressDialog* d) { return d->currentStateVesk() == "loaded"; });
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->tournamentID(), id);
    EXPECT_EQ(summary->tournamentName(), "Dev Friday Major");
    EXPECT_TRUE(summary->isVisible_tournamentStartsWidget);
    settle();
    scene.save(QStringLiteral("devserver_answers_2_room_tournament_long_press"));
}

// The league the account joins through its invitation (for its 10 gold) answers
// his cash-out query and his cash-out history.
TEST_F(DevServerAnswersRoad, ALeagueJoinedThroughItsInvitationHasACashier)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    PRsLeaguesScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(openRoomsList(rooms));
    rooms->openInvites();
    auto* invites = current<PRViewInvites>();
    ASSERT_TRUE(invites && waitFor([&] { return invites->count() == 2; }));
    invites->rowTapped(0);
    settle();
    invites->joinRoomButton_triggeredHandler();
    settle();
    QQuickItem* yes = buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes")));
    ASSERT_TRUE(yes);
    scene.click(yes);
    ASSERT_TRUE(waitFor([&] { return tag() == "LeagueLobbyScreen: 3|1003"; }));
    EXPECT_DOUBLE_EQ(gold(), 90);
    auto* league = current<PRLobbyScreen>();
    ASSERT_TRUE(league);

    auto* cashout = openCashout(league);
    ASSERT_TRUE(cashout);
    EXPECT_EQ(cashout->currentStateVesk(), "response");
    EXPECT_EQ(cashout->responseMessage(), Loc(QStringLiteral("PRCashout_NoChips")));
    settle();
    scene.save(QStringLiteral("devserver_answers_3_league_cashout"));
    PopupManager::instance()->removeAllPopUps();
    settle();

    tapNamed(QStringLiteral("cashoutHistoryButton"));
    PRCashoutHistory* history = nullptr;
    ASSERT_TRUE(waitFor([&] {
        history = current<PRCashoutHistory>();
        return history && history->currentStateVesk() == "state1";
    }));
    EXPECT_TRUE(history->isNoRecords());
    settle();
    scene.save(QStringLiteral("devserver_answers_4_league_cashout_history"));
}

// The host asks to cash out of his own room: the pop-up offers the 5,000 chips
// the lobby shows him.
TEST_F(DevServerAnswersRoad, TheHomeGamesCashoutOffersTheLobbysChips)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    ASSERT_TRUE(waitFor([&] { return lobby->chipsAvailable() == 5000; }));
    auto* cashout = openCashout(lobby);
    ASSERT_TRUE(cashout);
    EXPECT_EQ(cashout->currentStateVesk(), "loaded");
    EXPECT_DOUBLE_EQ(cashout->availableChips(), 5000);
    settle();
    scene.save(QStringLiteral("devserver_answers_5_host_cashout"));
}

// The Home Game's table shows the room's live jackpot, and its amount grows
// with the hands played there.
TEST_F(DevServerAnswersRoad, ARoomTablesJackpotLabelMovesWithTheHands)
{
    RingGameTableView* table = nullptr;
    QQuickItem* label = nullptr;
    ASSERT_NO_FATAL_FAILURE(watchTheHomeTable(table, label));
    EXPECT_EQ(textOf(visibleIn(label, "bbjLabel")), "Quads Cracked");
    const QString first = textOf(visibleIn(label, "amountLabel"));
    EXPECT_TRUE(first.startsWith("1,234,5")) << first.toStdString();
    // A hand's pot feeds it: the label says the new amount.
    ASSERT_TRUE(waitFor([&] { return textOf(visibleIn(label, "amountLabel")) != first; }, 30000));
    settle();
    scene.save(QStringLiteral("devserver_answers_6_table_jackpot"));
}

// "jackpot": the Home table's next hand is a bad beat (four nines beaten by a
// straight flush), which hits the live jackpot: the won dialog of the hero who
// watches shows both hands and every share, and the jackpot is renewed with its
// reseed, which the table's label shows.
TEST_F(DevServerAnswersRoad, ABadBeatAtTheRoomsTableHitsItsJackpot)
{
    RingGameTableView* table = nullptr;
    QQuickItem* label = nullptr;
    ASSERT_NO_FATAL_FAILURE(watchTheHomeTable(table, label));
    EXPECT_TRUE(game.command(QStringLiteral("jackpot")).startsWith("the next hand at 1 room table"));

    auto* won = popupWhen<BBJWonDialog>([](BBJWonDialog* d) { return !d->property("losingNickname").toString().isEmpty(); });
    ASSERT_TRUE(won);
    EXPECT_EQ(won->property("losingNickname").toString(), "Marta");
    EXPECT_EQ(won->property("losingCards").toString(), "9s9h");
    EXPECT_EQ(won->property("winningCards").toString(), "8h4h");
    EXPECT_EQ(won->property("losingHandString").toString(), "Four of a Kind");
    EXPECT_EQ(won->property("winningHandString").toString(), "a Straight Flush");
    const double amount = won->property("currentBBJAmount").toDouble();
    EXPECT_GE(amount, 1234567.5);
    // The winner, the loser (nobody else sits there, so no table share) and the reseed.
    QStringList rows;
    QList<int> types;
    BBJSeatsWonList* list = won->seatsWonListCollection();
    for (int i = 0; i < list->rowCount(); ++i) {
        rows << list->data(list->index(i), BBJSeatsWonList::NicknameRole).toString();
        types << list->data(list->index(i), BBJSeatsWonList::TypeRole).toInt();
    }
    EXPECT_EQ(rows, (QStringList { "Jonas", "Marta", "" }));
    EXPECT_EQ(types, (QList<int> { BadbeatJackpot::TYPE_WINNER, BadbeatJackpot::TYPE_LOSER, BadbeatJackpot::TYPE_RESEED }));
    settle();
    scene.save(QStringLiteral("devserver_answers_8_jackpot_won"));
    PopupManager::instance()->removeAllPopUps();

    // Renewed with 7.5 % of what it held (and what this hand's pot then fed it).
    const double reseed = std::round(amount * 7.5) / 100;
    ASSERT_TRUE(waitFor([&] {
        const double now = textOf(visibleIn(label, "amountLabel")).remove(QLatin1Char(',')).toDouble();
        return now >= reseed && now < reseed + 1000;
    })) << textOf(visibleIn(label, "amountLabel")).toStdString();
    EXPECT_EQ(textOf(visibleIn(label, "bbjLabel")), "Quads Cracked");
}

// Renewing with 5 gold left: the refusal says that renewing costs 20 gold.
TEST_F(DevServerAnswersRoad, ARenewalShortOfGoldIsRefusedAsARenewal)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedLeague(lobby));
    gold() = 5;
    ASSERT_NO_FATAL_FAILURE(openTab(lobby, "Host"));
    tapNamed(QStringLiteral("renewLeagueButton"));
    ASSERT_TRUE(waitFor([] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts().first(), Loc("RenewLeague") + ": " + LocArg("ConfirmRenewLeagueWithGold", { "20" }));
    press(topAlert(), 0);
    auto* refusal = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message(), "Renewing Dev's Poker League for another season costs 20 gold; the account holds 5 gold.");
    EXPECT_FALSE(lobby->isRenewSeason());
    EXPECT_DOUBLE_EQ(gold(), 5);
    settle();
    scene.save(QStringLiteral("devserver_answers_7_renewal_short_of_gold"));
}

} // namespace
