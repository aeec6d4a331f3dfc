// The back key of a phone and the Escape key of a desktop, over what a player
// has open in the running client: a question at the table, the expanded table
// chat, the ask-to-join pop-up of the room search, a running tournament's table
// detail, the language chooser opened from the settings, the rubies screen over
// the public lobby. A key closes what lies on top, or takes the screen's own
// step back, never the screen under it, and never plays or pays.
#include "AppRoadFixture.h"
#include "DevServerRoadFixture.h"

#include "decode/TableWireFixture.h"
#include "support/ScriptedGameServer.h"
#include "support/TourneyLobbyWire.h"
#include "view/TableRoadFixture.h"

#include "Loc.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LocalPlayer.h"
#include "models/TableModel.h"
#include "sound/SoundManager.h"
#include "view/HomeScreen.h"
#include "view/privateRoom/dialogs/create/CreateRoomForm.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/RingGameTableView.h"
#include "view/table/misc/BetPanel.h"
#include "view/tournament/TournamentViewRUNNING.h"
#include "util/LocalizationHelper.h"

#include <QPointer>

#include <algorithm>

using namespace felt;
using namespace felt::test;

namespace {

constexpr qint32 TABLE = 42;
const std::pair<Qt::Key, const char*> kKeys[] = { { Qt::Key_Escape, "Escape" }, { Qt::Key_Back, "back" } };

PayloadBuilder betMove(qint32 n, qint32 seat, double chips, double money, double pot, double currentBet, qint32 sub)
{
    PayloadBuilder p = numbered(Move::s_betMove, n, RING, -1, TABLE);
    p.i32(seat).f64(chips).f64(money).f64(0).f64(pot).f64(currentBet).i32(sub).i32(0);
    return p;
}

// The hero's options: no call, a check, and a raise between the two amounts.
PayloadBuilder checkOrRaise(double raiseMin, double raiseMax)
{
    PayloadBuilder p = table(Move::s_playerOptions, RING, -1, TABLE);
    p.i32(0).boolean(false).boolean(true).boolean(false).f64(0).f64(0).f64(0).boolean(true);
    p.f64(raiseMin).f64(raiseMax).i32(15).f64(0).boolean(true).f64(30000);
    return p;
}

// The client as main() starts it, logged in to a scripted game server, the
// hero seated at a six-seat table with two players of full-length names.
class KeysAtTheTable : public ScriptedLoginRoad {
protected:
    void SetUp() override
    {
        ScriptedLoginRoad::SetUp();
        ASSERT_NO_FATAL_FAILURE(startLoggedIn(QStringLiteral("Annabel Lee 1"), [this](int c, const ScriptedGameServer::Frame& f) {
            // The player's figures, which bring the public lobby's Main tab.
            if (f.messageId() == Move::c_miniStats)
                game.sendPayload(c, PayloadBuilder(Move::s_miniStats).money(20000).money(150).str("Annabel Lee 1").str("")
                                        .money(0).money(35).payload());
        }));
    }
    void send(const PayloadBuilder& p) { game.sendPayload(0, p.payload()); }

    // From a lobby row, as its tap opens it; the server seats the hero in seat 0.
    RingGameTableView* openTheTableSeated()
    {
        auto row = std::make_shared<LobbyRingGameTableModel>();
        row->IP_Port = game.addressKey();
        row->roomTypeID = 1;
        row->roomID = -1;
        row->gameTypeID = RING;
        row->tableID = TABLE;
        row->maxTablePlayers = 6;
        row->setTableName(QStringLiteral("Emerald Lagoon 1/2"));
        LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(row);
        RingGameTableView* table = nullptr;
        EXPECT_TRUE(waitFor([&] { return (table = current<RingGameTableView>()) != nullptr; }));
        EXPECT_TRUE(game.waitForMessage(Move::c_viewTable));
        SnapshotTable t;
        t.tableID = TABLE;
        t.heroSeat = 0;
        game.sendPayload(0, tableSnapshot(10, t,
            seatsWith(20000, { { 0, "Annabel Lee 1" }, { 2, "Bartholomew2" }, { 4, "Constance_K3" } })));
        EXPECT_TRUE(table && waitFor([&] { return table->tableModel() && table->tableModel()->isTableSyncedYet; }));
        return table;
    }
    // A hand in which everybody calls the hero's big blind: the hero may check.
    void dealToTheHerosOption(RingGameTableView* table)
    {
        PayloadBuilder cards = felt::test::table(Move::s_dealPreflopYourCards, RING, -1, TABLE);
        cards.i32(0).i32(2);
        digests(cards, { 51, 38, -1, -1 }, 31);
        send(numbered(Move::s_startNewHand, 11, RING, -1, TABLE));
        send(numbered(Move::s_assignDB, 12, RING, -1, TABLE).i32(2));
        send(betMove(13, 4, 100, 19900, 100, 100, Move::s_betMove_postSB));
        send(betMove(14, 0, 200, 19800, 300, 200, Move::s_betMove_postBB));
        send(cards);
        send(numbered(Move::s_dealPreflop, 15, RING, -1, TABLE).i32(2).i32(3).i32(0).i32(2).i32(4));
        send(betMove(16, 2, 200, 19800, 500, 200, Move::s_betMove_call));
        send(betMove(17, 4, 200, 19800, 600, 200, Move::s_betMove_call));
        send(numbered(Move::s_seatTurn, 18, RING, -1, TABLE).i32(0));
        send(checkOrRaise(400, 19800));
        ASSERT_TRUE(waitFor([&] { return table->betPanel()->showBetControls(); }));
        settle();
    }
    QQuickItem* screenItem(const char* alias) const
    {
        return Scene::child(ScreenManager::instance()->currentScreen(), alias);
    }
    QQuickItem* foldButton() const { return Scene::child(screenItem("betPanel"), "foldButton"); }
    // The shown item of that name on the shown screen.
    static QQuickItem* onScreen(const QString& name) { return visibleIn(ScreenManager::instance()->currentScreen(), name); }
    // A tap once the control shows where a person sees it: laid out by a frame, on the stage.
    void tapWhenShown(QQuickItem* item)
    {
        ASSERT_TRUE(item);
        const QRectF stage(QPointF(0, 0), scene.window->size());
        ASSERT_TRUE(waitFor([&] {
            scene.window->grabWindow();
            return item->isVisible() && stage.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        })) << "the control is not on the stage";
        scene.click(item);
    }
};

// Fold where a check is free asks first; its last button is Check. Escape and
// back take the question away and answer nothing: no move goes out and the
// turn is still the hero's. The question answered with Fold folds.
TEST_F(KeysAtTheTable, AKeyOverTheFoldQuestionOnlyTakesItAway)
{
    RingGameTableView* table = openTheTableSeated();
    ASSERT_TRUE(table);
    ASSERT_NO_FATAL_FAILURE(dealToTheHerosOption(table));
    for (const auto& [key, name] : kKeys) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(tapWhenShown(foldButton()));
        ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
        EXPECT_EQ(topAlert()->property("message").toString(), Loc("ConfirmFold"));
        if (key == Qt::Key_Back)
            scene.save(QStringLiteral("keys_fold_question"));
        ASSERT_TRUE(scene.pressKey(key)) << "nothing took the key";
        ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() == 0; })) << alerts().join(" | ").toStdString();
        QTest::qWait(200);
        EXPECT_TRUE(game.messages(Move::c_doMove).isEmpty()) << "a key sent a move";
        EXPECT_EQ(current<RingGameTableView>(), table) << "a key left the table";
        EXPECT_TRUE(table->betPanel()->showBetControls()) << "the turn was lost";
    }
    ASSERT_NO_FATAL_FAILURE(tapWhenShown(foldButton()));
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(tapWhenShown(buttonIn(topAlert(), Loc("Fold"))));
    ASSERT_TRUE(game.waitForMessage(Move::c_doMove));
    EXPECT_EQ(intAt(game.messages(Move::c_doMove).last().payload, 6), GameConstants::move_FOLD);
}

// The expanded chat lies over the table: a key closes it and leaves the table
// as it was; the next key starts to leave the table, whose question a key
// takes away again.
TEST_F(KeysAtTheTable, AKeyClosesTheExpandedChatBeforeItLeavesTheTable)
{
    RingGameTableView* table = openTheTableSeated();
    ASSERT_TRUE(table);
    ASSERT_NO_FATAL_FAILURE(dealToTheHerosOption(table));
    send(numbered(Move::s_playerChatMessage, 19, RING, -1, TABLE).str("Bartholomew2").str("good luck, everybody at the table"));
    for (const auto& [key, name] : kKeys) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(tapWhenShown(screenItem("chatBox")));
        QPointer<QQuickItem> chat;
        ASSERT_TRUE(waitFor([&] {
            const auto shown = PopupManager::instance()->popUpsOfType(QStringLiteral("ChatExtraExpandedDialogView"));
            chat = shown.value(0);
            return chat != nullptr;
        }));
        settle();
        if (key == Qt::Key_Escape)
            scene.save(QStringLiteral("keys_expanded_chat"));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return !chat || !PopupManager::instance()->isPopUp(chat); }));
        QTest::qWait(200);
        settle();
        EXPECT_EQ(PopupManager::instance()->count(), 0) << "the leave question came up: " << alerts().join(" | ").toStdString();
        EXPECT_EQ(current<RingGameTableView>(), table);
        EXPECT_TRUE(game.messages(Move::c_ringGame_leaveTable).isEmpty());
    }
    // With nothing over it, the key asks to leave the table; a key takes the question away.
    for (const auto& [key, name] : kKeys) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
        EXPECT_EQ(topAlert()->property("message").toString(), Loc("ConfirmLeaveInHand"));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() == 0; }));
        QTest::qWait(200);
        EXPECT_EQ(current<RingGameTableView>(), table);
        EXPECT_TRUE(game.messages(Move::c_ringGame_leaveTable).isEmpty());
        EXPECT_TRUE(game.messages(Move::c_doMove).isEmpty());
    }
}

// Find a Home Game against the dev server: the room of "Marta" opens the
// ask-to-join pop-up over the search; a key closes the pop-up and the search
// stays, and only the next key leaves the search.
TEST_F(DevServerRoad, AKeyOverTheAskToJoinPopUpClosesItAndKeepsTheSearch)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    for (const auto& [key, name] : kKeys) {
        SCOPED_TRACE(name);
        ASSERT_EQ(tag(), "HomeScreen");
        scene.click(find("findHomeGame"));
        ASSERT_TRUE(waitFor([&] { return tag() == "SearchForPRsLeaguesView"; }));
        QQuickItem* input = nullptr;
        ASSERT_TRUE(waitFor([&] { return (input = find("nicknameInput")) != nullptr; }));
        scene.click(input);
        for (char c : QByteArrayLiteral("Marta"))
            QTest::keyClick(scene.window, c);
        ASSERT_TRUE(waitFor([&] { return input->property("text").toString() == QLatin1String("Marta"); }));
        ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("findHomeGameButton")));
        ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("roomRow0")));
        QPointer<QQuickItem> ask;
        ASSERT_TRUE(waitFor([&] { return (ask = PopupManager::instance()->topModalPopUp()) != nullptr; }));
        settle();
        if (key == Qt::Key_Escape)
            scene.save(QStringLiteral("keys_ask_to_join"));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return !ask || !PopupManager::instance()->isPopUp(ask); }));
        advance(0.5);
        EXPECT_EQ(tag(), "SearchForPRsLeaguesView") << "the key closed the search under the pop-up";
        EXPECT_EQ(PopupManager::instance()->topModalPopUp(), nullptr);
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return tag() != "SearchForPRsLeaguesView"; }));
        EXPECT_EQ(PopupManager::instance()->topModalPopUp(), nullptr);
        ScreenManager::instance()->open(HomeScreen::screenConfig());
        ASSERT_TRUE(waitFor([&] { return tag() == "HomeScreen"; }));
    }
}

// A dialog that leaves the screen usable (the host tax's explanation over the
// room form) is closed by a key as a modal one is: the form stays.
TEST_F(DevServerRoad, AKeyOverAnInformationAlertClosesItAndKeepsTheForm)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ScreenManager::instance()->open(CreatePR::screenConfig());
    ASSERT_TRUE(waitFor([&] { return current<CreatePR>() != nullptr; }));
    const QString form = tag();
    for (const auto& [key, name] : kKeys) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("hostTaxHelp")));
        QPointer<QQuickItem> help;
        ASSERT_TRUE(waitFor([&] { return (help = topAlert()) != nullptr; }));
        EXPECT_FALSE(PopupManager::instance()->isModal(help));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return !help || !PopupManager::instance()->isPopUp(help); }));
        advance(0.3);
        EXPECT_EQ(tag(), form) << "the key left the form under the explanation";
    }
}

// A running tournament's lobby, opened as its lobby row opens it: a key in a
// table's detail takes the detail's own back to the tables and leaves the
// lobby open; on the tables the key closes the lobby.
TEST_F(KeysAtTheTable, AKeyInTheRunningLobbysTableDetailGoesBackToTheTables)
{
    namespace W = tourneywire;
    W::Running running;
    running.id = { GameConstants::T_TYPE____MTT__STANDARD, 900, 1, -1, GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT,
        QStringLiteral("Sunday Million"), QString() };
    running.entrants = running.remainingEntrants = running.entries = running.remainingEntries = 14;
    running.remainingTables = 2;
    running.tables = { { 50901, 4200, 900, 7 }, { 50902, 3800, 1100, 7 } };
    for (const auto& [key, name] : kKeys) {
        SCOPED_TRACE(name);
        const int asked = int(game.messages(Move::c_t_lobby_viewLobby).size());
        LobbyEventDispatcher::dispatchEvent(LobbyEventDispatcher::VIEW_TOURNAMENT_RUNNING_VIEW,
            EventPayload(std::make_shared<T_ViewTournamentViewResponse>(1, -1, 900, running.id.gameTypeID,
                running.id.tournamentTypeID, GameConstants::RUNNING, game.addressKey(), running.id.name, true)));
        ASSERT_TRUE(waitFor([&] { return int(game.messages(Move::c_t_lobby_viewLobby).size()) > asked; }));
        auto* lobby = current<TournamentViewRUNNING>();
        ASSERT_TRUE(lobby);
        game.sendPayload(0, W::runningView(running));
        ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == QLatin1String("summaryGroup"); }));
        ASSERT_NO_FATAL_FAILURE(tapWhenShown(onScreen(QStringLiteral("tab_Tables"))));
        ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == QLatin1String("tablesGroup"); }));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(waitFor([&] { return (row = onScreen(QStringLiteral("tableRow_50902"))) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(tapWhenShown(row));
        ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == QLatin1String("tableDetailGroup"); }));
        if (key == Qt::Key_Escape)
            scene.save(QStringLiteral("keys_running_table_detail"));
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == QLatin1String("tablesGroup"); }))
            << lobby->currentStateVesk().toStdString();
        EXPECT_EQ(current<TournamentViewRUNNING>(), lobby) << "the key left the lobby";
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([&] { return currentTag() == QLatin1String("HomeScreen"); })) << currentTag().toStdString();
    }
}

// The settings' language chooser, opened from the drawer over home: a language
// picked shows at once, and a key leaves the chooser without it, back to home
// and the settings, in the language in force before.
TEST_F(KeysAtTheTable, AKeyLeavesTheLanguageChooserOfTheSettingsWithoutAChoice)
{
    const QString language = LocalizationHelper::language();
    const QString settingsTitle = Loc("Settings");
    for (const auto& [key, name] : kKeys) {
        SCOPED_TRACE(name);
        ASSERT_EQ(currentTag(), "HomeScreen");
        ASSERT_TRUE(scene.pressMenu());
        QQuickItem* settings = nullptr;
        ASSERT_TRUE(waitFor([&] { return (settings = visibleIn(scene.stage, QStringLiteral("SettingsGroup"))) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(tapWhenShown(settings));
        ASSERT_TRUE(waitFor([&] { return !visibleIn(scene.stage, QStringLiteral("SettingsGroup")); })) << "the drawer stays";
        QQuickItem* dialog = nullptr;
        ASSERT_TRUE(waitFor([&] { return (dialog = PopupManager::instance()->popUpsOfType(QStringLiteral("SettingsDialogView")).value(0)) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(tapWhenShown(visibleIn(dialog, QStringLiteral("updateLanguageButton"))));
        ASSERT_TRUE(waitFor([] { return currentTag() == QLatin1String("LanguageScreen"); }));
        // German, as its row is tapped once scrolled to: the interface changes at once.
        QQuickItem* picker = nullptr;
        ASSERT_TRUE(waitFor([&] { return (picker = onScreen(QStringLiteral("picker"))) != nullptr; }));
        const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
        const int index = int(std::find_if(rows.begin(), rows.end(), [](const LanguageRow& r) {
            return r.language == QLatin1String("German");
        }) - rows.begin());
        QMetaObject::invokeMethod(picker, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* centred */));
        QQuickItem* german = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (QQuickItem* r : shownRows(picker))
                if (r->property("entry").toMap().value(QStringLiteral("language")).toString() == QLatin1String("German"))
                    german = r;
            return german != nullptr;
        }));
        ASSERT_NO_FATAL_FAILURE(tapWhenShown(german));
        ASSERT_TRUE(waitFor([] { return LocalizationHelper::language() == QLatin1String("German"); }));
        if (key == Qt::Key_Back)
            scene.save(QStringLiteral("keys_language_chooser_german"));
        ASSERT_TRUE(scene.pressKey(key)) << "nothing took the key";
        ASSERT_TRUE(waitFor([] { return currentTag() == QLatin1String("HomeScreen"); })) << currentTag().toStdString();
        EXPECT_EQ(LocalizationHelper::language(), language);
        ASSERT_TRUE(waitFor([&] { return (dialog = PopupManager::instance()->popUpsOfType(QStringLiteral("SettingsDialogView")).value(0)) != nullptr; }))
            << "the settings are not back";
        EXPECT_EQ(dialog->property("title").toString(), settingsTitle);
        ASSERT_TRUE(scene.pressKey(key));
        ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() == 0; }));
    }
}

// Public lobby, its Main tab, Get Rubies: each key takes one step back, to the
// lobby and then home, however many times the road is walked.
TEST_F(KeysAtTheTable, AKeyFromTheRubiesOverThePublicLobbyStepsBackToHome)
{
    for (int walk = 0; walk < 2; ++walk)
        for (const auto& [key, name] : kKeys) {
            SCOPED_TRACE(name);
            ASSERT_EQ(currentTag(), "HomeScreen");
            ASSERT_NO_FATAL_FAILURE(tapWhenShown(onScreen(QStringLiteral("publicLobbyButton"))));
            ASSERT_TRUE(waitFor([] { return currentTag() == QLatin1String("PublicLobbyScreen"); }));
            QQuickItem* tab = nullptr;
            ASSERT_TRUE(waitFor([&] { return (tab = onScreen(QStringLiteral("tab_Main"))) != nullptr; }));
            ASSERT_NO_FATAL_FAILURE(tapWhenShown(tab));
            QQuickItem* rubies = nullptr;
            ASSERT_TRUE(waitFor([&] { return (rubies = onScreen(QStringLiteral("getMoreRubiesButton"))) != nullptr; }));
            ASSERT_NO_FATAL_FAILURE(tapWhenShown(rubies));
            ASSERT_TRUE(waitFor([] { return currentTag() == QLatin1String("RubyScreen"); }));
            ASSERT_TRUE(scene.pressKey(key));
            ASSERT_TRUE(waitFor([] { return currentTag() == QLatin1String("PublicLobbyScreen"); })) << currentTag().toStdString();
            ASSERT_TRUE(scene.pressKey(key));
            ASSERT_TRUE(waitFor([] { return currentTag() == QLatin1String("HomeScreen"); })) << currentTag().toStdString();
        }
}

} // namespace
