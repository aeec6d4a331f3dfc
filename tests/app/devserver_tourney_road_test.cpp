// The dev server's tournaments with the whole client, offscreen, on the phone
// stage: tapped as a person taps them, from the public lobby's lists into the
// tournament lobbies, their dialogs and the tournament tables.
#include "DevServerRoadFixture.h"

#include "support/DevAccountService.h"
#include "support/DevTournaments.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/JoinedTournaments.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "view/dialog/PopupLogic.h"
#include "view/dialog/handHistory/HandHistory.h"
#include "view/dialog/tournament/RegisterUnregisterDialog.h"
#include "view/dialog/tournament/SatelliteTicketsForPrizeScheduleDialog.h"
#include "view/dialog/tournament/TournamentIconTypeDialog.h"
#include "view/dialog/tournament/TourneyTableInfoDialog.h"
#include "view/LayoutRules.h"
#include "view/lobby/sng/SNGLongPressDialog.h"
#include "view/lobby/sng/TourneyDialogBase.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "view/table/SitnGoTourneyTableView.h"
#include "view/table/misc/BetPanel.h"
#include "view/tournament/TournamentLobbyFrame.h"
#include "view/tournament/TournamentViewANNOUNCED.h"
#include "view/tournament/TournamentViewCOMPLETED.h"
#include "view/dialog/LobbyDialog.h"
#include "view/tournament/TournamentViewREGISTERING.h"
#include "view/tournament/TournamentViewRUNNING.h"
#include "view/tournament/satellite/SatelliteTicketForPlayerView.h"
#include "view/tournament/satellite/SatelliteTicketView.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

using namespace felt;
using namespace felt::test;
using G = GameConstants;

namespace {

enum Kind { TURBO, SATELLITE, FREEROLL, REENTRY, TRIPLE, FINAL };

class DevTourneyRoad : public DevServerRoad {
protected:
    void SetUp() override
    {
        DevServerRoad::SetUp();
        game.setAccounts(&accounts); // the account screens' tickets
    }

    // The newest tournament of a kind on the dev server (a copy: the list grows).
    DevTournaments::Tourney tourney(Kind kind) const
    {
        const auto& all = game.tournaments().tourneys();
        for (qsizetype i = all.size() - 1; i >= 0; --i)
            if (all[i].kind == kind)
                return all[i];
        return {};
    }
    int entriesOf(Kind kind, qint32 player) const
    {
        int n = 0;
        for (const auto& e : tourney(kind).entries)
            n += e.playerID == player;
        return n;
    }

    // Back from the tables and tournament lobbies (as their close X does) to the lobby or home.
    void backToLobby()
    {
        for (int i = 0; i < 10 && tag() != "PublicLobbyScreen" && tag() != "HomeScreen"; ++i) {
            if (auto* t = current<SitnGoTourneyTableView>()) {
                t->closeButton();
                if (QQuickItem* confirm = topAlert())
                    press(confirm, 0);
            } else if (QQuickItem* x = find("closeIcon")) {
                scene.click(x);
            }
            waitFor([] { return false; }, 300);
        }
    }
    // The public lobby on one of its tabs.
    void openLobbyTab(const char* label)
    {
        backToLobby();
        if (tag() != "PublicLobbyScreen") {
            ASSERT_NO_FATAL_FAILURE(tap("publicLobbyButton"));
            ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
        }
        ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("tab_") + QString::fromLatin1(label)));
    }
    // The row of a tournament in a lobby list, once it is listed: the item its list
    // view holds at the row's index (a view that reuses its rows keeps spare ones).
    QQuickItem* rowOf(const char* group, qint32 tournamentID)
    {
        return laidOut([&]() -> QQuickItem* {
            QQuickItem* list = visibleIn(scene.window->contentItem(), QString::fromLatin1(group));
            QList<QQuickItem*> rows;
            if (list)
                collectRows(list, rows);
            for (QQuickItem* r : rows) {
                QQuickItem* view = r->parentItem() ? r->parentItem()->parentItem() : nullptr;
                QQuickItem* live = nullptr;
                if (view && r->property("tournamentID").toInt() == tournamentID)
                    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, live),
                        Q_ARG(int, r->property("index").toInt()));
                if (live == r)
                    return r;
            }
            return nullptr;
        });
    }
    // What `find` finds once a frame has laid it out, looked up again after that
    // frame: the frame may have made it anew (a tab bar rebuilt from a new tab set,
    // a list's rows), and a pointer kept across it can point at a deleted item.
    template <class Find>
    QQuickItem* laidOut(Find&& find)
    {
        if (!waitFor([&] { return find() != nullptr; }))
            return nullptr;
        waitFrame();
        QQuickItem* item = nullptr;
        waitFor([&] { return (item = find()) != nullptr; });
        return item;
    }
    static void collectRows(QQuickItem* root, QList<QQuickItem*>& out)
    {
        for (QQuickItem* child : root->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property("tournamentID").isValid())
                out.append(child);
            else
                collectRows(child, out);
        }
    }
    // Picks an entry of a shown picker by its text, through its pop-up list.
    void choose(const QString& picker, const QString& text)
    {
        QQuickItem* combo = visibleIn(scene.window->contentItem(), picker);
        if (!combo || combo->property("currentText").toString() == text)
            return;
        // A server's pop-up that came meanwhile (one put away while his table
        // was in front comes back with the lobby) is closed first, as a person
        // would; a tap that a list made anew swallowed is tapped again.
        QQuickItem* entry = nullptr;
        for (int tries = 0; tries < 3 && !entry; ++tries) {
            dismissLobbyDialogs();
            combo = laidOut([&] { return visibleIn(scene.window->contentItem(), picker); });
            ASSERT_TRUE(combo) << qPrintable(picker);
            scene.click(combo);
            entry = laidOut([&] { return withText(scene.window->contentItem(), text, combo); });
        }
        if (!entry)
            scene.save(QStringLiteral("devserver_tourney_choose_failed"));
        ASSERT_TRUE(entry) << qPrintable(text) << " not offered; " << qPrintable(whatIsShown(visibleIn(scene.window->contentItem(), picker)));
        scene.click(entry);
        // The pickers are made again for the new choice.
        ASSERT_TRUE(waitFor([&] {
            QQuickItem* now = visibleIn(scene.window->contentItem(), picker);
            return now && now->property("currentText").toString() == text;
        }));
    }
    // For a failure's message: the screen, its state, the pop-ups over it and the picker's list.
    QString whatIsShown(QQuickItem* combo) const
    {
        QStringList popups;
        for (QQuickItem* p : PopupManager::instance()->popUps())
            popups.append(p->property("buttonLabels").isValid() ? QStringLiteral("alert \"%1\"").arg(p->property("title").toString())
                                                                : p->objectName());
        QObject* list = combo ? combo->property("popup").value<QObject*>() : nullptr;
        return QStringLiteral("screen %1, pop-ups [%2], the picker %3, its list %4")
            .arg(tag(), popups.join(QStringLiteral(", ")),
                combo ? (combo->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")) : QStringLiteral("gone"),
                list && list->property("opened").toBool() ? QStringLiteral("open") : QStringLiteral("closed"));
    }
    static QQuickItem* withText(QQuickItem* root, const QString& text, QQuickItem* besides)
    {
        for (QQuickItem* child : root->childItems()) {
            if (!child->isVisible() || child == besides)
                continue;
            if (child->property("text").toString() == text && child->property("highlighted").isValid())
                return child;
            if (QQuickItem* found = withText(child, text, besides))
                return found;
        }
        return nullptr;
    }
    // Taps the shown control of that name, once there is one.
    void tap(const QString& name)
    {
        QQuickItem* item = laidOut([&] { return visibleIn(scene.window->contentItem(), name); });
        ASSERT_TRUE(item) << qPrintable(name);
        scene.click(item);
    }
    // Lets a frame lay out what was just made before it is tapped.
    void waitFrame()
    {
        for (int i = 0; i < 3; ++i)
            waitTurn();
        scene.window->grabWindow();
    }
    QQuickItem* popup(const char* name)
    {
        QQuickItem* p = PopupManager::instance()->topPopUp();
        return p && p->objectName() == QLatin1String(name) ? p : nullptr;
    }
    // Taps a shown control of the top pop-up of that name.
    void tapInPopup(const char* popupName, const char* control)
    {
        QQuickItem* button = laidOut([&]() -> QQuickItem* {
            QQuickItem* p = popup(popupName);
            return p ? visibleIn(p, QString::fromLatin1(control)) : nullptr;
        });
        ASSERT_TRUE(button) << popupName << " " << control;
        scene.click(button);
    }
    // On his turn, a check or a call, tapped.
    void actIfAsked(SitnGoTourneyTableView* table)
    {
        dismissLobbyDialogs();
        if (!table->betPanel()->showBetControls())
            return;
        waitFrame();
        QQuickItem* panel = Scene::child(ScreenManager::instance()->currentScreen(), "betPanel");
        for (const char* name : { "checkButton", "callButton" })
            if (QQuickItem* b = Scene::child(panel, name); b && b->isVisible()) {
                scene.click(b);
                break;
            }
    }
    // Closes the server message pop-ups (the registration's success and the
    // like), also those put away while his table is in front, and says no to
    // reopening the tables he left when his turn comes there, as a person who
    // stays in the lobby does.
    void dismissLobbyDialogs()
    {
        for (QQuickItem* p : PopupManager::instance()->popUps())
            if (PopupLogic* dialog = p->objectName() == QLatin1String("LobbyDialog") ? logicOf<PopupLogic>(p) : nullptr)
                dialog->close();
            else if (p->property("buttonLabels").isValid() && p->property("title").toString() == Loc("YourTurn"))
                press(p, 1);
    }
    // The lobby screen of the newest tournament of a kind, once `ready` holds for
    // it, from its row in the list of the tab. A row that moved as it was tapped
    // (the list sorts by state) opens another tournament: that lobby is closed
    // and the row tapped again.
    template <class Screen>
    Screen* openFromRow(Kind kind, const char* tabLabel, const char* group, const std::function<bool(qint32)>& ready,
        const char* stateLabel)
    {
        for (int tries = 0; tries < 3; ++tries) {
            openLobbyTab(tabLabel);
            if (!waitFor([&] { return ready(tourney(kind).state); }, 60000))
                return nullptr;
            // The list's state filter on the tournament's state.
            const QString picker = QLatin1String(group) == QLatin1String("sngsGroup") ? QStringLiteral("picker3") : QStringLiteral("picker5");
            choose(picker, Loc(QString::fromLatin1(stateLabel)));
            const qint32 id = tourney(kind).id.tournamentID;
            QQuickItem* row = rowOf(group, id);
            if (!row)
                return nullptr;
            scene.click(row);
            Screen* screen = nullptr;
            waitFor([&] {
                auto* frame = current<TournamentLobbyFrame>();
                screen = current<Screen>();
                return (screen && screen->currentStateVesk() == "summaryGroup") || (frame && frame->tournamentID() != id);
            });
            if (screen && screen->tournamentID() == id) {
                waitFrame();
                return screen;
            }

            tap("closeIcon");
        }
        return nullptr;
    }
    TournamentViewREGISTERING* openRegistering(Kind kind, const char* tabLabel, const char* group)
    {
        return openFromRow<TournamentViewREGISTERING>(
            kind, tabLabel, group, [](qint32 s) { return s == G::REGISTERING; }, "Registering");
    }
    TournamentViewRUNNING* openRunning(Kind kind, const char* tabLabel, const char* group)
    {
        return openFromRow<TournamentViewRUNNING>(
            kind, tabLabel, group, [](qint32 s) { return G::isRUNNINGTournamentState(s); }, "Running");
    }
    // Looked at (its lobby open), the sit-and-go fills with scripted players and starts.
    void lookUntilTurboRuns()
    {
        ASSERT_TRUE(openRegistering(TURBO, "SNGs", "sngsGroup"));
        const qint32 id = tourney(TURBO).id.tournamentID;
        ASSERT_TRUE(waitFor([&] { return tourney(TURBO).id.tournamentID != id || G::isRUNNINGTournamentState(tourney(TURBO).state); }, 60000));
    }
    // Logged in, the turbo's row of the SNGs list long pressed: its loaded detail.
    void longPressTheTurbo(qint32& id, SNGLongPressDialog*& dialog)
    {
        ASSERT_NO_FATAL_FAILURE(startAndLogIn());
        ASSERT_NO_FATAL_FAILURE(openLobbyTab("SNGs"));
        id = tourney(TURBO).id.tournamentID;
        QQuickItem* row = rowOf("sngsGroup", id);
        ASSERT_TRUE(row);
        QMetaObject::invokeMethod(row, "longPressed");
        ASSERT_TRUE(waitFor([&] { return (dialog = newestPopup<SNGLongPressDialog>()) && dialog->currentStateVesk() == "loaded"; }));
    }
    // Registered in the re-entry tournament, all in at each turn until the
    // bust-out notice shows (an entry that wins leaves it to the next one of the kind).
    void bustOutOfTheReentryTournament()
    {
        qint32 id = 0;
        bool notified = false;
        for (int attempt = 0; attempt < 3 && !notified; ++attempt) {
            backToLobby();
            ASSERT_TRUE(waitFor([&] { return tourney(REENTRY).id.tournamentID != id; }, 90000));
            TournamentViewREGISTERING* reg = openRegistering(REENTRY, "MTTs", "mttsGroup");
            ASSERT_TRUE(reg);
            id = tourney(REENTRY).id.tournamentID;
            ASSERT_NO_FATAL_FAILURE(registerByTapping());
            ASSERT_TRUE(waitFor([&] { return entriesOf(REENTRY, account.playerID) == 1; }));
            SitnGoTourneyTableView* table = nullptr;
            const auto bustedOrDone = [&] {
                return popup("ReentryPlayerBustedOutDialog") || tourney(REENTRY).id.tournamentID != id
                    || tourney(REENTRY).state == G::RUNNING;
            };
            ASSERT_TRUE(waitFor([&] {
                if (bustedOrDone())
                    return true;
                dismissLobbyDialogs();
                table = current<SitnGoTourneyTableView>();
                if (!table || !table->tableModel() || table->getGameTourneyID() != id || !table->betPanel()->showBetControls())
                    return false;
                // All in: the slider to its top, then the raise (or the call of it all).
                waitFrame();
                BetPanelNLControls* nl = table->betPanel()->betPanelNLControls();
                nl->sliderMoved(nl->sliderMaximum());
                QQuickItem* panel = Scene::child(ScreenManager::instance()->currentScreen(), "betPanel");
                for (const char* name : { "raiseToButton", "betButton", "callButton", "checkButton" }) {
                    QQuickItem* b = Scene::child(panel, name);
                    if (b && b->isVisible()) {
                        scene.click(b);
                        break;
                    }
                }
                return false;
            }, 90000));
            notified = popup("ReentryPlayerBustedOutDialog") != nullptr;
        }
        ASSERT_TRUE(notified);
    }
    // Register, then the dialog's register: one entry of the first way in.
    void registerByTapping()
    {
        ASSERT_NO_FATAL_FAILURE(tap("registerButton"));
        tapInPopup("RegisterUnregisterDialog", "registerButton");
    }

    DevAccountService accounts { account };
};

} // namespace

// Tapped in its first seconds, the sit-and-go takes the registration; the
// scripted players fill it, and its start opens the player's own table, whose
// information dialog and lobby button work.
TEST_F(DevTourneyRoad, SitAndGoRegisteredByTappingInItsFirstSecondsOpensMyTable)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    TournamentViewREGISTERING* reg = openRegistering(TURBO, "SNGs", "sngsGroup");
    ASSERT_TRUE(reg);
    const qint32 id = tourney(TURBO).id.tournamentID;
    EXPECT_LT(tourney(TURBO).entries.size(), 6);
    ASSERT_NO_FATAL_FAILURE(registerByTapping());
    ASSERT_TRUE(waitFor([&] { return entriesOf(TURBO, account.playerID) == 1 || tourney(TURBO).id.tournamentID != id; }));
    ASSERT_EQ(tourney(TURBO).id.tournamentID, id);
    EXPECT_TRUE(waitFor([&] { return JoinedTournaments::isPlayerJoined(G::SIT_N_GO_HOLDEM_NO_LIMIT, id); }));
    scene.save(QStringLiteral("devserver_tourney_1_registered"));

    // Full: his table opens with him in his seat.
    SitnGoTourneyTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<SitnGoTourneyTableView>();
        return table && table->tableModel() && table->tableModel()->isTableSyncedYet && table->tableModel()->heroSeat >= 0;
    }, 60000));
    dismissLobbyDialogs();
    DevTournaments::Entry mine;
    for (const auto& e : tourney(TURBO).entries)
        if (e.playerID == account.playerID)
            mine = e;
    EXPECT_EQ(table->getGameTourneyID(), id);
    EXPECT_EQ(table->getTableID(), mine.tableID);
    ASSERT_TRUE(waitFor([&] { return table->tableModel()->heroSeat == mine.seat; }));
    ASSERT_TRUE(waitFor([&] { return !table->connectingOverlay()->isVisible(); }));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_2_my_table"));

    // Its information: the level, the players and his entry.
    ASSERT_NO_FATAL_FAILURE(tap("tourneyTableInfoDialogButton"));
    TourneyTableInfoDialog* info = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* p = popup("TourneyTableInfoDialog");
        info = p ? qobject_cast<TourneyTableInfoDialog*>(p->property("logic").value<QObject*>()) : nullptr;
        return info && info->currentStateVesk() == QLatin1String("loaded");
    }));
    EXPECT_FALSE(info->levelString.isEmpty());
    EXPECT_EQ(info->list.size(), 1);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_3_table_info"));
    info->close();

    // Once a hand is over, the previous hand's number opens its history; he
    // checks or calls meanwhile when asked.
    ASSERT_TRUE(waitFor([&] {
        actIfAsked(table);
        return visibleIn(scene.window->contentItem(), QStringLiteral("handNumberPrevious")) != nullptr;
    }, 60000));
    ASSERT_NO_FATAL_FAILURE(tap("handNumberPrevious"));
    HandHistory* history = nullptr;
    ASSERT_TRUE(waitFor([&] {
        history = current<HandHistory>();
        return history && !history->handHistoryText().isEmpty();
    }));
    EXPECT_TRUE(history->handHistoryText().startsWith(
        QStringLiteral("Hand #%1 at %2 - Table").arg(history->handNumber()).arg(tourney(TURBO).id.name)))
        << history->handHistoryText().toStdString();
    // A tournament's chips are whole.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n\\S+ wins \\d+(\\n|$)")).match(history->handHistoryText()).hasMatch())
        << history->handHistoryText().toStdString();
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_3_hand_history"));
    history->close();
    ASSERT_TRUE(waitFor([&] { return current<SitnGoTourneyTableView>() == table; }));

    // Its lobby button: the running lobby of his tournament.
    ASSERT_NO_FATAL_FAILURE(tap("tourneyLobbyButton"));
    TournamentViewRUNNING* running = nullptr;
    ASSERT_TRUE(waitFor([&] {
        running = current<TournamentViewRUNNING>();
        return running && running->currentStateVesk() == "summaryGroup";
    }));
    EXPECT_EQ(running->lists().ranking()->count(), 6);
}

// Registered from the sit-and-go's detail dialog, with the registration's
// notice over it: when the sit-and-go starts, his table comes to the front
// with neither over the felt, so his moves and the header's icons take his
// taps. Back in the lobby the dialog and the notice are there again as he left
// them (the dialog ends only on its own X).
TEST_F(DevTourneyRoad, LobbyDialogsStepAsideWhenMyTableComesToTheFront)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_NO_FATAL_FAILURE(openLobbyTab("SNGs"));
    ASSERT_TRUE(waitFor([&] { return tourney(TURBO).state == G::REGISTERING && tourney(TURBO).entries.size() < 4; }, 60000));
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("picker3"), Loc("Registering")));
    const qint32 id = tourney(TURBO).id.tournamentID;
    QQuickItem* row = rowOf("sngsGroup", id);
    ASSERT_TRUE(row);
    scene.longPress(row);
    QPointer<QQuickItem> detail;
    ASSERT_TRUE(waitFor([&] { return (detail = popup("SNGLongPressDialog")) && visibleIn(detail, "registerButton"); }));
    ASSERT_NO_FATAL_FAILURE(tapInPopup("SNGLongPressDialog", "registerButton"));
    ASSERT_NO_FATAL_FAILURE(tapInPopup("RegisterUnregisterDialog", "registerButton"));
    QPointer<QQuickItem> notice;
    ASSERT_TRUE(waitFor([&] { return (notice = popup("LobbyDialog")) != nullptr; }));
    ASSERT_EQ(tourney(TURBO).id.tournamentID, id);

    SitnGoTourneyTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<SitnGoTourneyTableView>();
        return table && table->tableModel() && table->tableModel()->heroSeat >= 0 && table->betPanel()->showBetControls();
    }, 60000));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_my_table_over_the_lobby_dialogs"));
    EXPECT_EQ(PopupManager::instance()->topModalPopUp(), nullptr);
    EXPECT_TRUE(detail && !detail->isVisible());
    EXPECT_TRUE(notice && !notice->isVisible());
    QQuickItem* screen = ScreenManager::instance()->currentScreen();
    QQuickItem* panel = Scene::child(screen, "betPanel");
    QQuickItem* move = nullptr;
    for (const char* name : { "checkButton", "callButton" })
        if (QQuickItem* b = Scene::child(panel, name); b && b->isVisible())
            move = b;
    ASSERT_TRUE(move);
    LayoutRules rules(scene.window);
    for (QQuickItem* control : { Scene::child(panel, "foldButton"), move, Scene::child(screen, "closeButton"),
             Scene::child(screen, "tourneyLobbyButton") }) {
        ASSERT_TRUE(control);
        QQuickItem* hit = rules.tapTargetAt(sceneRect(control).center());
        EXPECT_TRUE(hit && (hit == control || control->isAncestorOf(hit)))
            << LayoutRules::describe(control).toStdString() << ": a tap reaches " << (hit ? LayoutRules::describe(hit).toStdString() : "nothing");
    }
    scene.click(move);
    EXPECT_TRUE(waitFor([&] { return !table->betPanel()->showBetControls(); }));

    // He leaves his table: the lobby's dialogs come back.
    table->closeButton();
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    press(topAlert(), 0);
    ASSERT_TRUE(waitFor([&] { return !current<SitnGoTourneyTableView>(); }));
    ASSERT_TRUE(detail && notice);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(PopupManager::instance()->topModalPopUp(), notice.data());
    EXPECT_EQ(logicOf<TourneyDialogBase>(detail)->tournamentID(), id);
}

// A tournament table that a person watches: from the running sit-and-go's
// tables to a table's players, its watch button, the hands dealt there and the
// table's information dialog.
TEST_F(DevTourneyRoad, TournamentTableWatchedFromTheRunningLobbyWithItsInformation)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_NO_FATAL_FAILURE(lookUntilTurboRuns());
    TournamentViewRUNNING* running = openRunning(TURBO, "SNGs", "sngsGroup");
    ASSERT_TRUE(running);
    ASSERT_NO_FATAL_FAILURE(tap("tab_Tables"));
    const qint32 tableID = tourney(TURBO).tables.firstKey();
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("tableRow_%1").arg(tableID)));
    ASSERT_TRUE(waitFor([&] { return running->currentStateVesk() == "tableDetailGroup"; }));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_4_table_detail"));
    ASSERT_NO_FATAL_FAILURE(tap("viewTableButton"));

    SitnGoTourneyTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<SitnGoTourneyTableView>();
        return table && table->tableModel() && table->tableModel()->isTableSyncedYet;
    }));
    EXPECT_EQ(table->getTableID(), tableID);
    EXPECT_EQ(table->tableModel()->heroSeat, -1);
    // Hands go on at the table while he watches.
    const double hand = table->tableModel()->handNumberCurrent;
    ASSERT_TRUE(waitFor([&] { return table->tableModel()->handNumberCurrent > hand; }));
    int seated = 0;
    for (int seat = 0; seat < table->tableModel()->maxTablePlayers; ++seat)
        seated += table->tableModel()->seatAt(seat)->isPlayerSeatedHere;
    EXPECT_GE(seated, 2);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_5_watched_table"));

    // The information dialog (wider than this stage: it is read, not looked at, here).
    ASSERT_NO_FATAL_FAILURE(tap("tourneyTableInfoDialogButton"));
    TourneyTableInfoDialog* info = nullptr;
    ASSERT_TRUE(waitFor([&] {
        info = logicOf<TourneyTableInfoDialog>(popup("TourneyTableInfoDialog"));
        return info && info->currentStateVesk() == QLatin1String("loaded");
    }));
    EXPECT_FALSE(info->levelString.isEmpty());
    EXPECT_FALSE(info->stacksString.isEmpty());
    EXPECT_TRUE(info->list.isEmpty()); // he holds no entry
    info->close();
}

// The tournament table has no settings to switch the dealer's lines on: its
// chat shows them from the start, the streets among them.
TEST_F(DevTourneyRoad, TournamentTableChatShowsTheDealersStreets)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_NO_FATAL_FAILURE(lookUntilTurboRuns());
    TournamentViewRUNNING* running = openRunning(TURBO, "SNGs", "sngsGroup");
    ASSERT_TRUE(running);
    ASSERT_NO_FATAL_FAILURE(tap("tab_Tables"));
    const qint32 tableID = tourney(TURBO).tables.firstKey();
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("tableRow_%1").arg(tableID)));
    ASSERT_TRUE(waitFor([&] { return running->currentStateVesk() == "tableDetailGroup"; }));
    ASSERT_NO_FATAL_FAILURE(tap("viewTableButton"));
    ASSERT_TRUE(waitFor([&] { return current<SitnGoTourneyTableView>() != nullptr; }));
    // A flop line: the street's name with its colon, in the box on the table.
    const QString flop = Loc(QStringLiteral("dealerChatMessage_dealFlop")) + QLatin1Char(':');
    const std::function<bool(QQuickItem*)> showsFlop = [&](QQuickItem* item) {
        if (!item || !item->isVisible())
            return false;
        if (item->property("text").toString() == flop)
            return true;
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.begin(), children.end(), showsFlop);
    };
    // On a phone the box is folded into the table's ticker, whose tap opens
    // the expanded chat with the box's lines.
    ASSERT_NO_FATAL_FAILURE(tap("chatBox"));
    QQuickItem* expanded = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const QList<QQuickItem*> shown = PopupManager::instance()->popUpsOfType(QStringLiteral("ChatExtraExpandedDialogView"));
        expanded = shown.value(0);
        return expanded != nullptr;
    }));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* list = visibleIn(expanded, QStringLiteral("chatList"));
        const QList<QQuickItem*> rows = shownRows(list);
        return std::any_of(rows.begin(), rows.end(), showsFlop);
    }, 60000)) << "no street reached the table's chat";
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_chat_streets"));
}

// A re-entry: all in at each turn until the bust-out notice, whose options
// button brings the re-entry choice; its OK seats a new entry at a table that
// opens. An entry that wins instead leaves it to the next tournament of the kind.
TEST_F(DevTourneyRoad, ReentryAfterABustOut)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_NO_FATAL_FAILURE(bustOutOfTheReentryTournament());
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_6_busted_out"));
    const qsizetype tablesBefore = ScreenManager::instance()->tableCount();
    ASSERT_NO_FATAL_FAILURE(tapInPopup("ReentryPlayerBustedOutDialog", "okOrQueryButton"));
    ASSERT_TRUE(waitFor([&] { return popup("ReentryDialog") != nullptr; }));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_7_reentry_choice"));
    ASSERT_NO_FATAL_FAILURE(tapInPopup("ReentryDialog", "okButton"));

    // A second entry, at a table that opens with him seated.
    ASSERT_TRUE(waitFor([&] { return entriesOf(REENTRY, account.playerID) == 2; }));
    DevTournaments::Entry second = tourney(REENTRY).entries.last();
    for (const auto& e : tourney(REENTRY).entries)
        if (e.playerID == account.playerID && e.stillIn)
            second = e;
    EXPECT_EQ(tourney(REENTRY).reentriesUsed.value(account.playerID), 1);
    SitnGoTourneyTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<SitnGoTourneyTableView>();
        return table && table->getTableID() == second.tableID && table->tableModel()->isTableSyncedYet
            && table->tableModel()->heroSeat == second.seat;
    }));
    EXPECT_GE(ScreenManager::instance()->tableCount(), tablesBefore);
}

// Busted out, he waits past the last level of re-entries (the console's
// "level"): his re-entry is refused as closed, and he holds no new entry.
TEST_F(DevTourneyRoad, AReentryAfterItsLastLevelIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_NO_FATAL_FAILURE(bustOutOfTheReentryTournament());
    for (int i = 0; i < 10 && tourney(REENTRY).level <= 6; ++i)
        game.command(QStringLiteral("level"));
    ASSERT_EQ(tourney(REENTRY).state, G::RUNNING) << "re-entries closed";
    ASSERT_NO_FATAL_FAILURE(tapInPopup("ReentryPlayerBustedOutDialog", "okOrQueryButton"));
    auto* refused = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), Loc("FailType_RUNNING_REENTRY_OPEN_STATE_OVER"));
    EXPECT_EQ(entriesOf(REENTRY, account.playerID), 1);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_21_reentry_refused"));
}

// Several entries a player: after his first, the registering lobby offers the
// register-or-unregister chooser, whose register brings the dialog for a second.
TEST_F(DevTourneyRoad, SeveralEntriesThroughTheRegisterOrUnregisterChooser)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    TournamentViewREGISTERING* reg = openRegistering(TRIPLE, "MTTs", "mttsGroup");
    ASSERT_TRUE(reg);
    ASSERT_NO_FATAL_FAILURE(registerByTapping());
    ASSERT_TRUE(waitFor([&] { return entriesOf(TRIPLE, account.playerID) == 1; }));
    ASSERT_TRUE(waitFor([&] { return reg->registerUnregisterVisible() && !reg->registerVisible(); }));
    dismissLobbyDialogs();
    ASSERT_NO_FATAL_FAILURE(tap("registerUnregisterButton"));
    ASSERT_TRUE(waitFor([&] { return popup("SelectRegisterUnregisterDialog") != nullptr; }));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_8_entries_chooser"));
    ASSERT_NO_FATAL_FAILURE(tapInPopup("SelectRegisterUnregisterDialog", "registerButton"));
    RegisterUnregisterDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = logicOf<RegisterUnregisterDialog>(popup("RegisterUnregisterDialog"))); }));
    // He holds one entry of three: both buttons and the entries stepper.
    EXPECT_TRUE(dialog->registerVisible());
    EXPECT_TRUE(dialog->unregisterVisible());
    EXPECT_TRUE(dialog->entriesVisible());
    EXPECT_EQ(dialog->numericStepperMax(), 2);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_9_second_entry"));
    ASSERT_NO_FATAL_FAILURE(tapInPopup("RegisterUnregisterDialog", "registerButton"));
    ASSERT_TRUE(waitFor([&] { return entriesOf(TRIPLE, account.playerID) == 2; }));
}

// The satellite road: the final's satellite entrance opens its ticket kind, the
// prize schedule's ticket field opens its tickets, and his Sunday Seat enters him.
TEST_F(DevTourneyRoad, SatelliteEntranceAndPrizeTicketsThenEntryWithTheTicket)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    TournamentViewREGISTERING* reg = openRegistering(FINAL, "MTTs", "mttsGroup");
    ASSERT_TRUE(reg);
    EXPECT_FALSE(reg->property("buyInString").toString().isEmpty());
    ASSERT_NO_FATAL_FAILURE(tap("tab_Info"));
    ASSERT_NO_FATAL_FAILURE(tap("entrance_0"));
    const QString kindTag = QStringLiteral("SatelliteTicketView roomTypeID: 1 roomID: -1 satelliteTicketID: 7");
    ASSERT_TRUE(waitFor([&] { return tag() == kindTag; }));
    SatelliteTicketView* kind = current<SatelliteTicketView>();
    ASSERT_TRUE(waitFor([&] { return kind->currentStateVesk() == "summaryGroup" && kind->ticketName == "Sunday Seat"; }));
    ASSERT_EQ(kind->useRows().size(), 1);
    EXPECT_EQ(kind->awardRows().size(), 2);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_10_ticket_kind"));
    ASSERT_NO_FATAL_FAILURE(tap("closeIcon"));
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewREGISTERING>() == reg; }));

    // The prize schedule awards one: its ticket field lists it and leads to the same kind.
    ASSERT_NO_FATAL_FAILURE(tap("tab_Summary"));
    ASSERT_NO_FATAL_FAILURE(tap("satelliteTicketsDataField"));
    SatelliteTicketsForPrizeScheduleDialog* prizes = nullptr;
    ASSERT_TRUE(waitFor([&] { return (prizes = logicOf<SatelliteTicketsForPrizeScheduleDialog>(popup("SatelliteTicketsForPrizeScheduleDialog"))); }));
    ASSERT_EQ(prizes->rows().size(), 1);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_11_prize_tickets"));
    QList<QQuickItem*> prizeRows = shownRows(visibleIn(popup("SatelliteTicketsForPrizeScheduleDialog"), "listCmp"));
    prizeRows.removeIf([](QQuickItem* r) { return !r->property("rowData").isValid(); });
    ASSERT_EQ(prizeRows.size(), 1);
    scene.click(prizeRows[0]);
    ASSERT_TRUE(waitFor([&] { return tag() == kindTag; }));
    ASSERT_NO_FATAL_FAILURE(tap("closeIcon"));
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewREGISTERING>() == reg; }));

    // His unused Sunday Seat is the way in.
    ASSERT_NO_FATAL_FAILURE(registerByTapping());
    ASSERT_TRUE(waitFor([&] { return entriesOf(FINAL, account.playerID) == 1; }));
    EXPECT_TRUE(accounts.tickets().held(account.playerID, 501)->used);
}

// His satellite tickets from the lobby's More tab: the unused one opens and is
// exchanged, and the screen shows it used.
TEST_F(DevTourneyRoad, MyTicketOpensAndIsExchanged)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_NO_FATAL_FAILURE(openLobbyTab("More..."));
    ASSERT_NO_FATAL_FAILURE(tap("satelliteTicketsButton"));
    ASSERT_TRUE(waitFor([&] { return tag() == "MySatelliteTicketsScreen"; }));
    QList<QQuickItem*> rows;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* list = visibleIn(ScreenManager::instance()->currentScreen(), "ticketsListCmp");
        rows = shownRows(list);
        return rows.size() == 2;
    }));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_12_my_tickets"));
    QQuickItem* unused = nullptr;
    for (QQuickItem* r : rows)
        if (!r->property("isUsed").toBool())
            unused = r;
    ASSERT_TRUE(unused);
    scene.click(unused);
    SatelliteTicketForPlayerView* ticket = nullptr;
    ASSERT_TRUE(waitFor([&] {
        ticket = current<SatelliteTicketForPlayerView>();
        return ticket && ticket->currentStateVesk() == "summaryGroup" && ticket->isExchangeable;
    }));
    EXPECT_EQ(ticket->playerTicketID(), 501);
    ASSERT_NO_FATAL_FAILURE(tap("exchangeButton"));
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    press(topAlert(), 0); // Yes
    ASSERT_TRUE(waitFor([] { return alerts().join('|').contains(Loc("SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED")); }));
    ASSERT_TRUE(waitFor([&] { return !ticket->isExchangeable && ticket->currentStateVesk() == "summaryGroup"; }));
    EXPECT_EQ(ticket->exchangeString, Loc("TicketNotExchangeBeenUsed"));
    EXPECT_TRUE(accounts.tickets().held(account.playerID, 501)->used);
    EXPECT_EQ(accounts.wallets().of(account.playerID).gold, 100 + 5);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_13_ticket_exchanged"));
}

// The tournament types legend from the lobby's More tab lists a key for each kind.
TEST_F(DevTourneyRoad, TournamentTypesLegendIsListed)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_NO_FATAL_FAILURE(openLobbyTab("More..."));
    ASSERT_NO_FATAL_FAILURE(tap("tourneyTypesButton"));
    TournamentIconTypeDialog* legend = nullptr;
    ASSERT_TRUE(waitFor([&] { return (legend = logicOf<TournamentIconTypeDialog>(popup("TournamentIconTypeDialog"))); }));
    ASSERT_EQ(legend->listCollection().size(), 5);
    waitFrame();
    QStringList names;
    for (QQuickItem* r : shownRows(visibleIn(popup("TournamentIconTypeDialog"), "listCmp")))
        names << textOf(findIn(r, "iconNameLabel"));
    EXPECT_TRUE(names.contains("Re-entry")) << names.join(',').toStdString();
    scene.save(QStringLiteral("devserver_tourney_14_legend"));
}

// The sit-and-go from the lobby row to its end: register, the start opens his
// table (which he leaves, his hands folded for him from then), the running
// lobby follows levels and bust-outs, and the finished tournament opens its
// completed lobby with the paid places.
TEST_F(DevTourneyRoad, SitAndGoFromRegistrationToTheCompletedLobby)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    TournamentViewREGISTERING* reg = openRegistering(TURBO, "SNGs", "sngsGroup");
    ASSERT_TRUE(reg);
    ASSERT_TRUE(reg->registerVisible());
    const qint32 id = tourney(TURBO).id.tournamentID;
    ASSERT_NO_FATAL_FAILURE(registerByTapping());
    SitnGoTourneyTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<SitnGoTourneyTableView>();
        return table && table->tableModel() && table->tableModel()->heroSeat >= 0;
    }, 60000));
    dismissLobbyDialogs();
    // Leaving asks first, as he holds a seat.
    table->closeButton();
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    press(topAlert(), 0);
    ASSERT_TRUE(waitFor([&] { return !current<SitnGoTourneyTableView>(); }));
    TournamentViewRUNNING* running = openRunning(TURBO, "SNGs", "sngsGroup");
    ASSERT_TRUE(running);
    ASSERT_EQ(running->tournamentID(), id);
    EXPECT_EQ(running->lists().ranking()->count(), 6);
    EXPECT_EQ(running->lists().tables()->count(), 1);
    waitFrame();
    scene.save(QStringLiteral("devserver_5_sitngo_running"));
    const QString firstLevel = running->levelString();
    ASSERT_TRUE(waitFor([&] {
        for (int i = 0; i < running->lists().ranking()->count(); ++i)
            if (running->lists().ranking()->value(i, "chipsLabel").toString() == Loc("FINISHED"))
                return true;
        return false;
    }, 60000));
    ASSERT_TRUE(waitFor([&] { return running->levelString() != firstLevel; }, 60000));

    // The end: the completed lobby with its paid places.
    TournamentViewCOMPLETED* done = nullptr;
    ASSERT_TRUE(waitFor([&] {
        done = current<TournamentViewCOMPLETED>();
        return done && done->currentStateVesk() == "summaryGroup";
    }, 90000));
    ASSERT_EQ(done->placementRows().size(), 2);
    EXPECT_EQ(done->placementRows()[0].toMap().value("rankLabel").toString(), "1st");
    dismissLobbyDialogs(); // his place
    waitFrame();
    scene.save(QStringLiteral("devserver_6_sitngo_completed"));
}

// The running re-entry tournament's lobby moves with it: its late entries
// (three scripted ones at the start, one more on the console's "late") open a
// table when every seat is taken, its fourteen entries put the second prize
// schedule in force, and as hands, bust-outs and moves go on, each row of the
// Tables tab says the players the dev server seats there and its detail lists.
TEST_F(DevTourneyRoad, TheRunningLobbysTablesAndPrizesMoveWithTheTournament)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    TournamentViewRUNNING* running = openRunning(REENTRY, "MTTs", "mttsGroup");
    ASSERT_TRUE(running);
    // The tournament may outrun a slow client to its end, and its lobby close.
    const QPointer<TournamentViewRUNNING> still(running);
    const qint32 id = running->tournamentID();
    const auto seated = [&] {
        QMap<qint32, int> n;
        const DevTournaments::Tourney t = tourney(REENTRY);
        for (qint32 tableID : t.tables.keys())
            n[tableID] = 0;
        for (const auto& e : t.entries)
            if (e.stillIn && n.contains(e.tableID))
                ++n[e.tableID];
        return n;
    };
    const auto shown = [&] {
        QMap<qint32, int> n;
        for (int row = 0; still && row < running->lists().tables()->count(); ++row)
            if (const auto t = running->lists().table(running->lists().tableIDAt(row)))
                n[t->tableID] = t->numPlayers;
        return n;
    };
    const auto busted = [&] {
        const auto& all = tourney(REENTRY).entries;
        return std::count_if(all.cbegin(), all.cend(), [](const auto& e) { return !e.stillIn; });
    };
    // The three late entries at the start found every seat taken: a table opened.
    ASSERT_TRUE(waitFor([&] { return tourney(REENTRY).lateEntered >= 3; }));
    EXPECT_GT(tourney(REENTRY).tablesOpened, 2);
    // Fourteen entries: the second schedule, three paid.
    EXPECT_TRUE(waitFor([&] { return running->currentPrizeScheduleID() == 2; }));
    EXPECT_EQ(running->property("prizeScheduleCurrent_prizesForPlacementList").toList().size(), 3);
    // One more on the console, while the re-entries (and the late entries) are open.
    if (tourney(REENTRY).state == G::RUNNING_REENTRY_OPEN) {
        EXPECT_TRUE(game.command(QStringLiteral("late")).startsWith("1 tournament")) << "the console's late entry";
    }
    ASSERT_TRUE(waitFor([&] { return !still || tourney(REENTRY).id.tournamentID != id || busted() >= 1; }, 60000));
    ASSERT_TRUE(still) << "the running lobby closed";
    ASSERT_EQ(tourney(REENTRY).id.tournamentID, id);
    // Held where it is (the hands under way play out), the tournament stands
    // still under the looks below, however slow the client, and its lobby
    // catches up with the server.
    game.tournaments().setHeld(true);
    ASSERT_TRUE(waitFor([&] { return shown() == seated(); }));
    ASSERT_TRUE(still) << "the running lobby closed";
    ASSERT_NO_FATAL_FAILURE(tap("tab_Tables"));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_15_running_tables"));
    const qint32 tableID = running->lists().tableIDAt(0);
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("tableRow_%1").arg(tableID)));
    ASSERT_TRUE(waitFor([&] { return running->currentStateVesk() == "tableDetailGroup" && running->lists().detail()->count() > 0; }));
    EXPECT_EQ(running->tableDetailTableID(), tableID);
    const auto row = running->lists().table(tableID);
    ASSERT_TRUE(row);
    EXPECT_EQ(running->lists().detail()->count(), row->numPlayers);
    EXPECT_EQ(row->numPlayers, seated().value(tableID));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_16_running_table_detail"));
}

// The sit-and-go's long press keeps its entrants live: registered from it, the
// player sees the field fill, then each entrant's starting chips, and an
// entrant out as FINISHED with his place.
TEST_F(DevTourneyRoad, TheSitAndGoDetailFollowsItsEntrantsIntoPlay)
{
    qint32 id = 0;
    SNGLongPressDialog* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(longPressTheTurbo(id, dialog));
    dialog->registerClicked();
    tapInPopup("RegisterUnregisterDialog", "registerButton");
    // The scripted players fill it, and its start seats the field with its chips.
    ASSERT_TRUE(waitFor([&] { return G::isRUNNINGTournamentState(tourney(TURBO).state) || tourney(TURBO).id.tournamentID != id; }, 60000));
    ASSERT_TRUE(waitFor([&] {
        const auto& p = dialog->players();
        return p.size() == 6 && std::all_of(p.cbegin(), p.cend(), [](const auto& e) { return e->chips > 0; });
    }));
    // Someone goes out: his row says so.
    ASSERT_TRUE(waitFor([&] {
        dismissLobbyDialogs();
        const auto& p = dialog->players();
        return std::any_of(p.cbegin(), p.cend(), [](const auto& e) { return !e->isInTournamentStill; });
    }, 90000));
    for (const auto& e : dialog->players())
        if (!e->isInTournamentStill) {
            EXPECT_GT(e->placement, 1);
            EXPECT_EQ(e->chipsLabel(), Loc("FINISHED"));
        }
    PopupManager::instance()->removeAllPopUps();
}

// At his tournament table the pause before a hand may be an ad's: the table
// says when the next hand begins, and the hand comes when the ad is over.
TEST_F(DevTourneyRoad, AnAdBetweenHandsAtHisTournamentTable)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_TRUE(openRegistering(TURBO, "SNGs", "sngsGroup"));
    ASSERT_NO_FATAL_FAILURE(registerByTapping());
    SitnGoTourneyTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<SitnGoTourneyTableView>();
        return table && table->tableModel() && table->tableModel()->isTableSyncedYet && table->tableModel()->heroSeat >= 0;
    }, 60000));
    dismissLobbyDialogs();
    EXPECT_FALSE(table->adWidget()->isVisible());
    EXPECT_TRUE(game.command(QStringLiteral("ad 6")).startsWith("1 table")) << "his table";
    // After the hand in play, which he checks or calls down.
    ASSERT_TRUE(waitFor([&] {
        actIfAsked(table);
        return table->adWidget()->isVisible();
    }, 60000));
    const double hand = table->tableModel()->handNumberCurrent;
    EXPECT_TRUE(table->adWidget()->message.startsWith(Loc("NextHandBeginsInX"))) << table->adWidget()->message.toStdString();
    EXPECT_GT(table->tableModel()->getRemainingTimeBeforeNextHandMS(), 3000);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_17_ad_between_hands"));
    // The next hand waits for it, then the ad goes.
    ASSERT_TRUE(waitFor([&] { return table->tableModel()->handNumberCurrent > hand; }, 30000));
    EXPECT_FALSE(table->adWidget()->isVisible());
    EXPECT_FALSE(table->tableModel()->ads_isAdsBeingShown);
}

// The Sunday final stays announced long enough to look at: its announced lobby
// shows when registration opens and when it starts.
TEST_F(DevTourneyRoad, TheAnnouncedFinalOpensItsAnnouncedLobby)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    auto* announced = openFromRow<TournamentViewANNOUNCED>(
        FINAL, "MTTs", "mttsGroup", [](qint32 s) { return s == G::ANNOUNCED; }, "Announced");
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->tournamentID(), tourney(FINAL).id.tournamentID);
    EXPECT_EQ(announced->property("tournamentDescription").toString(), tourney(FINAL).id.description);
    EXPECT_FALSE(announced->property("registationOpensDateTimeString").toString().isEmpty());
    EXPECT_EQ(announced->property("maxPlayers").toInt(), 12);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_18_announced_final"));
}

// Registering refused, each as the player asked for it: a tournament the
// console's "full" filled is full; one the console's "start" started while his
// registration dialog was open has closed its registration.
TEST_F(DevTourneyRoad, ARegistrationRefusedSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_TRUE(openRegistering(FREEROLL, "MTTs", "mttsGroup"));
    EXPECT_TRUE(game.command(QStringLiteral("full")).contains("filled up"));
    ASSERT_NO_FATAL_FAILURE(registerByTapping());
    auto* refused = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), Loc("FailType_TOURNEY_FULL"));
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_19_registration_full"));
    dismissLobbyDialogs();

    ASSERT_TRUE(openRegistering(TRIPLE, "MTTs", "mttsGroup"));
    ASSERT_NO_FATAL_FAILURE(tap("registerButton"));
    ASSERT_TRUE(waitFor([&] { return popup("RegisterUnregisterDialog") != nullptr; }));
    EXPECT_TRUE(game.command(QStringLiteral("start")).contains("started"));
    tapInPopup("RegisterUnregisterDialog", "registerButton");
    refused = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), Loc("FailType_REGISTERING_STATE_OVER"));
    EXPECT_EQ(entriesOf(TRIPLE, account.playerID), 0);
}

// His unregistration, asked for while the tournament registered, reaches the
// server after its start: refused as closed, and his entry stays.
TEST_F(DevTourneyRoad, AnUnregistrationAfterTheStartIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    TournamentViewREGISTERING* reg = openRegistering(TRIPLE, "MTTs", "mttsGroup");
    ASSERT_TRUE(reg);
    ASSERT_NO_FATAL_FAILURE(registerByTapping());
    ASSERT_TRUE(waitFor([&] { return entriesOf(TRIPLE, account.playerID) == 1; }));
    ASSERT_TRUE(waitFor([&] { return reg->registerUnregisterVisible(); }));
    dismissLobbyDialogs();
    ASSERT_NO_FATAL_FAILURE(tap("registerUnregisterButton"));
    ASSERT_TRUE(waitFor([&] { return popup("SelectRegisterUnregisterDialog") != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(tapInPopup("SelectRegisterUnregisterDialog", "unregisterButton"));
    ASSERT_TRUE(waitFor([&] { return popup("RegisterUnregisterDialog") != nullptr; }));
    // The tournament starts as his request reaches the server: started earlier,
    // its table could open before the tap and close the dialog under it.
    bool started = false;
    QObject watch;
    QObject::connect(&game.sockets(), &ScriptedGameServer::frameReceived, &watch, [&](const ScriptedGameServer::Frame& f) {
        if (f.messageId() == Move::c_t_unregister && !started)
            started = game.command(QStringLiteral("start")).contains("started");
    });
    tapInPopup("RegisterUnregisterDialog", "unregisterButton");
    auto* refused = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    EXPECT_TRUE(started);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), Loc("FailType_REGISTERING_STATE_OVER"));
    EXPECT_EQ(entriesOf(TRIPLE, account.playerID), 1);
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_20_unregistration_refused"));
}

// A sit-and-go's detail, open since it registered, outlives the tournament:
// once it has finished and left the lists (the console's "tidy"), its lobby
// button's lobby is told that the tournament is not found.
TEST_F(DevTourneyRoad, AFinishedSitAndGoGoneFromTheListsIsNotFound)
{
    qint32 id = 0;
    SNGLongPressDialog* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(longPressTheTurbo(id, dialog));
    EXPECT_TRUE(game.command(QStringLiteral("full")).contains("filled up"));
    const auto done = [&] {
        for (const auto& t : game.tournaments().tourneys())
            if (t.id.tournamentID == id)
                return t.state == G::COMPLETED;
        return false;
    };
    ASSERT_TRUE(waitFor(done, 90000));
    EXPECT_TRUE(game.command(QStringLiteral("tidy")).contains("left the lists"));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == "loading"; }));
    dialog->sitnGoTournamentLobbyButton_clickHandler();
    auto* notFound = popupWhen<LobbyDialog>([](LobbyDialog* d) { return !d->message().isEmpty(); });
    ASSERT_TRUE(notFound);
    EXPECT_EQ(notFound->message(), "Sorry, this tournament's server is not online.");
    waitFrame();
    scene.save(QStringLiteral("devserver_tourney_20_not_found"));
}
