// What the host and the player read on the dev server's road, through the
// whole client: points typed with a fraction, the answers to the host's tools
// worded for what happened, the find-player rows' figures named, and numbers
// and dates written as the shown language writes them.
#include "DevServerRoadFixture.h"

#include "Loc.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/points/PRManuallyAddedPointsLeagueView.h"
#include "view/privateRoom/dialogs/PRHostBBJs.h"
#include "view/privateRoom/findPlayer/FindPlayer.h"
#include "view/privateRoom/invitesFromSearch/host/HostInvitesFromSearchView.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include <QQuickItem>

#include <algorithm>
#include <functional>

using namespace felt;
using namespace felt::test;

namespace {

// Every shown text below root, in tree order.
QStringList shownTexts(QQuickItem* root)
{
    QStringList out;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item || !item->isVisible())
            return;
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            out << text;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return out;
}

class DevTextsRoad : public DevServerRoad {
protected:
    QQuickItem* shownScreen() const { return ScreenManager::instance()->currentScreen(); }
    // The text of the alert on top, then the alert closed with its button.
    QString answerOfTopAlert()
    {
        if (!waitFor([] { return topAlert() != nullptr; }))
            return {};
        const QString shown = alerts().value(alerts().size() - 1);
        press(topAlert(), 0);
        waitFor([] { return topAlert() == nullptr; });
        return shown;
    }
    // A shown control of a pop-up by its name, or by the alias its view gives it.
    void tapIn(QQuickItem* root, const char* name)
    {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitFor([&] {
            item = visibleIn(root, QString::fromLatin1(name));
            if (!item)
                item = root->property(name).value<QQuickItem*>();
            return item && item->isVisible();
        })) << name;
        scene.window->grabWindow();
        scene.click(item);
    }
    static QString success(const char* key) { return Loc(QStringLiteral("Success")) + QStringLiteral(": ") + Loc(QLatin1String(key)); }
};

} // namespace

// The host adds 25.9 points by hand: the fraction is cut off, 25 are added and
// the member's list shows them.
TEST_F(DevTextsRoad, LeaguePointsTypedWithAFractionAddTheWholePoints)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedLeague(lobby));
    lobby->runTool(QStringLiteral("leagueRankingButton"));
    League_GeneralLeaderboard* board = nullptr;
    ASSERT_TRUE(waitFor([&] {
        board = current<League_GeneralLeaderboard>();
        return board && board->currentStateVesk() == "state1" && board->rows().count() > 0;
    }));
    board->listCmp_triggeredHandler(0);
    board->viewPointsButton_triggeredHandler();
    PRManuallyAddedPointsLeagueView* added = nullptr;
    ASSERT_TRUE(waitFor([&] {
        added = current<PRManuallyAddedPointsLeagueView>();
        return added && added->currentStateVesk() == "state1";
    }));
    const int before = int(added->rows().count());
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("addPointsButton")));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        dialog = PopupManager::instance()->topPopUp();
        return dialog && dialog->objectName() == "PRAddLeaguePointsManuallyDialog";
    }));
    visibleIn(dialog, QStringLiteral("pointsInput"))->setProperty("text", QStringLiteral("25.9"));
    visibleIn(dialog, QStringLiteral("noteInput"))->setProperty("text", QStringLiteral("Final table bonus"));
    settle();
    ASSERT_NO_FATAL_FAILURE(tapIn(dialog, "okButton"));
    // Newest first: the row just added.
    ASSERT_TRUE(waitFor([&] {
        return added->currentStateVesk() == "state1" && added->rows().count() == before + 1
            && shownTexts(shownScreen()).contains(QStringLiteral("Final table bonus"));
    })) << "the points were not added";
    EXPECT_EQ(added->rows().text(0, 1), QStringLiteral("25"));
    EXPECT_EQ(added->rows().text(0, 2), QStringLiteral("Final table bonus"));
    PopupManager::instance()->removeAllPopUps();
    scene.save(QStringLiteral("devserver_texts_1_points_added"));
}

// The host's tools answer with what happened, never a bare "Success", and his
// lists name what they show.
TEST_F(DevTextsRoad, TheHostsToolsSayWhatHappened)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));

    // A lottery game added.
    lobby->runTool(QStringLiteral("host_addSlotLotto"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PRAddSlotLottoGame 2 1001"; }));
    QObject* lottery = ScreenManager::logicOf(shownScreen());
    ASSERT_TRUE(waitFor([&] { return lottery->property("currentStateVesk").toString() == "loaded"; }));
    for (const auto& [name, text] : { std::pair { "tableNameInput", "Thursday Lines" }, { "minBetInput", "1" }, { "maxBetInput", "50" } })
        find(name)->setProperty("text", QString::fromLatin1(text));
    settle();
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("addGameButton")));
    EXPECT_EQ(answerOfTopAlert(), success("SlotLottoGameWasAdded"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));

    // A join request denied.
    lobby->runTool(QStringLiteral("invitesFromSearchButton"));
    auto* requests = current<HostInvitesFromSearchView>();
    ASSERT_TRUE(requests && waitFor([&] { return requests->currentStateVesk() == "loaded" && requests->count() == 2; }));
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("denyButton")));
    QQuickItem* yes = nullptr;
    ASSERT_TRUE(waitFor([&] { return (yes = buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes")))); }));
    scene.click(yes);
    EXPECT_EQ(answerOfTopAlert(), success("JoinRequestDenied"));
    ASSERT_TRUE(waitFor([&] { return requests->currentStateVesk() == "loaded" && requests->count() == 1; }));
    requests->close();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));

    // The jackpots: each row says whether it is live in words; switching one
    // says what the switch did.
    lobby->runTool(QStringLiteral("bbjButton"));
    auto* jackpots = current<PRHostBBJs>();
    ASSERT_TRUE(jackpots && waitFor([&] { return jackpots->currentStateVesk() == "loaded" && jackpots->bbjs().size() == 2; }));
    QList<QQuickItem*> live;
    ASSERT_TRUE(waitFor([&] {
        live.clear();
        collectVisible(shownScreen(), QStringLiteral("isLive"), live);
        return live.size() == 2;
    }));
    for (QQuickItem* label : live)
        EXPECT_TRUE(QStringList({ Loc("BBJLive"), Loc("BBJNotLive") }).contains(textOf(label))) << qPrintable(textOf(label));
    scene.save(QStringLiteral("devserver_texts_2_jackpots"));
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("bbjRow0")));
    ASSERT_TRUE(waitFor([&] { return jackpots->currentStateVesk() == "bbjDetail"; }));
    const bool wasLive = jackpots->property("selectedBBJ_isLive").toBool();
    ASSERT_NO_FATAL_FAILURE(tapNamed(QLatin1String(wasLive ? "unLiveButton" : "makeLiveButton")));
    EXPECT_EQ(answerOfTopAlert(), success(wasLive ? "BBJ_MadeNotLive" : "BBJ_MadeLive"));
    ASSERT_TRUE(waitFor([&] { return jackpots->currentStateVesk() == "loaded"; }));
    jackpots->close();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));

    // Every member found: his two amounts each under its caption.
    lobby->runTool(QStringLiteral("findPlayerButton"));
    auto* finder = current<FindPlayer>();
    ASSERT_TRUE(finder);
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("allButton")));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitFor([&] { return (row = visibleIn(shownScreen(), QStringLiteral("memberRow0"))); }));
    EXPECT_EQ(textOf(visibleIn(row, QStringLiteral("totalAddedCaption"))), Loc("TotalAdded"));
    EXPECT_EQ(textOf(visibleIn(row, QStringLiteral("amountCaption"))), Loc("Amount"));
    EXPECT_FALSE(textOf(visibleIn(row, QStringLiteral("totalAdded"))).isEmpty());
    scene.window->grabWindow();
    scene.save(QStringLiteral("devserver_texts_3_find_player"));
}

// In German the lobby's stakes, a chips purchase and the lobby's clock are
// written as German writes them.
TEST_F(DevTextsRoad, GermanNumbersAndDatesInTheLobby)
{
    // The chooser's German row, then its OK on the way to home.
    QQuickItem* german = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QList<QQuickItem*> rows;
        collectVisible(shownScreen(), QStringLiteral("languagePicture"), rows);
        for (QQuickItem* picture : rows)
            if (QQuickItem* r = picture->parentItem(); r && r->property("entry").toMap().value("label") == "Deutsch")
                german = r;
        return german != nullptr;
    }));
    scene.window->grabWindow();
    scene.click(german);
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_EQ(Loc(QStringLiteral("Yes")), QStringLiteral("Ja"));

    scene.click(find("publicLobbyButton"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("tab_Tables")));
    // "Oak" plays 0.50/1.
    ASSERT_TRUE(waitFor([&] { return shownTexts(shownScreen()).contains(QStringLiteral("0,5/1")); }))
        << qPrintable(shownTexts(shownScreen()).join(" | "));
    scene.save(QStringLiteral("devserver_texts_4_german_stakes"));
    // The clock: a German weekday, the day before the month.
    const QStringList days { "Mo.,", "Di.,", "Mi.,", "Do.,", "Fr.,", "Sa.,", "So.," };
    QString clock;
    EXPECT_TRUE(waitFor([&] {
        clock = textOf(visibleIn(shownScreen(), QStringLiteral("serverTime")));
        return std::any_of(days.begin(), days.end(), [&](const QString& d) { return clock.startsWith(d); });
    })) << qPrintable(clock);

    // Chips bought with 3 gold: 3.000 of them.
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("tab_Main")));
    ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("getMoreChipsButton")));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (dialog = PopupManager::instance()->topPopUp()) && visibleIn(dialog, QStringLiteral("buyPlayMoneyInput"));
    }));
    visibleIn(dialog, QStringLiteral("buyPlayMoneyInput"))->setProperty("text", QStringLiteral("3000"));
    settle();
    ASSERT_NO_FATAL_FAILURE(tapIn(dialog, "confirmButton"));
    ASSERT_NO_FATAL_FAILURE(tapIn(dialog, "okButton"));
    EXPECT_EQ(answerOfTopAlert(), Loc("Success") + ": " + LocArg("BuyChipsWithGoldErrorSuccess", { "3.000" }));
}
