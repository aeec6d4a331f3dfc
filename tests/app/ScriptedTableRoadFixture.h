#pragma once

// The whole client as main() starts it, against a scripted game server that
// lists full ring tables of players with 12-letter nicknames, answers each
// table's view with its snapshot (the hero seated in a hand) and the jackpot
// subscription with a jackpot; the test then plays the table's states (the
// hero's turn, premoves, the show question, chat, tournament notices).
#include "AppRoadFixture.h"

#include "view/TableRoadFixture.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "constants/Move.h"
#include "controllers/LobbyFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTableAsObserverResponse.h"
#include "models/LocalPlayer.h"
#include "models/TableModel.h"
#include "platform/FrameClock.h"
#include "sound/SoundManager.h"
#include "view/HomeScreen.h"
#include "view/lobby/LobbyScreen.h"
#include "view/table/RingGameTableView.h"
#include "view/table/SitnGoTourneyTableView.h"
#include "wire/WireReader.h"

#include <QHash>

namespace felt::test {

class ScriptedTableRoad : public AppRoadTest {
protected:
    static constexpr qint32 PLAYER = 42;
    static constexpr qint32 FIRST_TABLE = 301;
    static constexpr qint32 TOURNEY_ID = 900;
    static constexpr int SEATS = 9;
    // The hero's seat: the canvas's bottom-right position of a nine-seat table.
    static constexpr qint32 HERO_SEAT = 3;
    static constexpr int TABLES = 8;

    // What the hero's seat panel and hole cards are drawn over.
    QRectF heroDrawn(TableScreenLogic* t) const
    {
        QQuickItem* screen = ScreenManager::instance()->currentScreen();
        const int v = t->heroSeatView();
        QRectF r;
        if (QQuickItem* seat = lookOf(screen, "seat", t->feltTable().seatAt(v)))
            r |= sceneRect(seat);
        for (int c = 0; c < 2; ++c)
            if (QQuickItem* card = lookOf(screen, "card", t->feltTable().playerCard(v, c)))
                r |= sceneRect(card);
        return r;
    }

    static QString hero() { return QStringLiteral("Konstantinos"); }
    static QStringList players()
    {
        return { QStringLiteral("Alessandrina"), QStringLiteral("Bartholomews"), QStringLiteral("Christabelle"),
            hero(), QStringLiteral("Maximilianus"), QStringLiteral("Wilhelmina_K"), QStringLiteral("Fredericka_J"),
            QStringLiteral("Evangelista9"), QStringLiteral("Gwendolyn_88") };
    }
    static QString tableName(int k) { return QStringLiteral("Emerald Lounge %1 0.50/1").arg(k + 1); }
    static QString tourneyTableName() { return QStringLiteral("Sunday Final Table 12"); }

    void SetUp() override
    {
        AppRoadTest::SetUp();
        SoundManager::isPlaySound = false;
        ASSERT_TRUE(game.listen());
        listOneServer(1, "Felt 1", game.port());
        greetWithSalts(game, [this](int c, const ScriptedGameServer::Frame& f) { answer(c, f); });
        showRoot();
    }

    void startAndLogIn()
    {
        ASSERT_NO_FATAL_FAILURE(startToHome(false));
        ASSERT_NO_FATAL_FAILURE(logInFromHome(QStringLiteral("anna"), QStringLiteral("secret")));
        ASSERT_TRUE(waitFor([] { return LocalPlayer::isLoggedIn; }));
        advance(0.2);
        PopupManager::instance()->removeAllPopUps();
    }

    // What the server answers.
    void answer(int c, const ScriptedGameServer::Frame& f)
    {
        WireReader in(f.payload);
        in.readInt();
        switch (f.messageId()) {
        case 1:
            game.sendPayload(c, loggedInAs(PLAYER, hero()));
            break;
        case Move::c_ping:
            game.sendPayload(c, PayloadBuilder(Move::s_ping).payload());
            break;
        case Move::c_updateViewSubscription_RingGames:
            game.sendPayload(c, ringList());
            break;
        case Move::c_viewTable: {
            const qint32 g = in.readInt(), t = in.readInt(), b = in.readInt();
            m_events[b] = 10;
            game.sendPayload(c, snapshot(g, t, b));
            break;
        }
        case Move::c_bbj_addSubscription: {
            in.readInt();
            const qint32 roomType = in.readInt(), roomID = in.readInt(), g = in.readInt();
            if (!GameConstants::isRingGameStructure(g))
                break;
            PayloadBuilder p(Move::s_bbjView_addUpdate2);
            game.sendPayload(c, jackpot(p, roomType, roomID, g).compressedPayload());
            break;
        }
        default:
            break;
        }
    }

    QByteArray ringList() const
    {
        PayloadBuilder p(Move::s_pushRingGameTableList);
        p.i32(1).i32(-1).i32(TABLES);
        for (int k = 0; k < TABLES; ++k) {
            p.i32(1).i32(-1).i32(RING).i32(FIRST_TABLE + k).i32(GameConstants::CHIPS).str(tableName(k)).i32(SEATS);
            p.f64(50).f64(100).f64(0).f64(0).f64(2000).f64(10000).i32(20).i32(20).boolean(false);
            p.str(game.addressKey()).i32(70).i32(40).f64(900).i32(SEATS).f64(0).f64(0).f64(0);
            p.boolean(false);
        }
        return p.compressedPayload();
    }
    // A hand on the flop: the hero holds the ace and king of hearts, the
    // others' cards lie face down, bets in front of two of them.
    QByteArray snapshot(qint32 g, qint32 t, qint32 b) const
    {
        SnapshotTable table;
        table.game = g;
        table.tourney = t;
        table.tableID = b;
        table.heroSeat = HERO_SEAT;
        table.dealerButtonSeat = 5;
        table.board = { 36, 35, 0, -1, -1 };
        table.pots = { 1250050 };
        table.handNumber = m_handNumber;
        table.previousHand = m_handNumber > 0 ? m_handNumber - 1 : 0;
        QList<SnapshotSeat> seats;
        const QStringList names = players();
        for (int s = 0; s < SEATS; ++s) {
            SnapshotSeat seat { s, names[s], 1000000 + 12345.0 * s };
            seat.cards = s == HERO_SEAT ? std::array<qint32, 4> { 38, 37, -2, -2 } : std::array<qint32, 4> { -1, -1, -2, -2 };
            seat.chips = s == 1 || s == 6 ? 40000 : 0;
            seats.append(seat);
        }
        return tableSnapshot(10, table, seats);
    }
    static PayloadBuilder& jackpot(PayloadBuilder& p, qint32 roomType, qint32 roomID, qint32 g)
    {
        p.i32(5).str("Monster Beat").str("Lose with quads or better.").boolean(true).f64(1714564800000.0);
        p.i32(roomType).i32(roomID).f64(50).f64(25).f64(15).f64(10).str("8s8h8d8c2s").boolean(true);
        p.i32(1).i32(g);
        return p.f64(12345650).str("8s8h8d8c2s").str("Four Eights");
    }

    // The hand the snapshots tell the tables are in (and the one before): none unless a test sets it.
    double m_handNumber = 0;

    // The next event number of a table's numbered messages.
    qint32 next(qint32 tableID) { return ++m_events[tableID]; }
    void sendTo(const PayloadBuilder& p) { game.sendPayload(0, p.payload()); }

    // Home's public lobby, its ring tables listed.
    void openLobby()
    {
        if (tag() == QLatin1String("HomeScreen")) {
            tapItem(find("publicLobbyButton"));
        } else {
            ScreenManager::instance()->open(LobbyScreen::screenConfig());
        }
        // The list went out before the public lobby was made: the server pushes it again.
        ASSERT_TRUE(waitFor([this] { return current<LobbyScreen>() && LobbyFactory::getLobby(1, -1); }));
        game.sendPayload(0, ringList());
        ASSERT_TRUE(waitFor([] { return LobbyFactory::getLobby(1, -1)->ring.rows().size() == TABLES; }));
    }
    // The k-th listed table, opened from its lobby row and drawn from its snapshot.
    RingGameTableView* openTable(int k)
    {
        openLobby();
        QObject* lobby = ScreenManager::logicOf(ScreenManager::instance()->currentScreen());
        QMetaObject::invokeMethod(lobby, "ringGameTapped", Q_ARG(int, k));
        RingGameTableView* table = nullptr;
        const bool drawn = waitFor([&] {
            table = current<RingGameTableView>();
            return table && table->tableModel() && table->tableModel()->isTableSyncedYet
                && table->getTableID() == FIRST_TABLE + k && !table->connectingOverlay()->isVisible();
        });
        EXPECT_TRUE(drawn) << "table " << k;
        return drawn ? table : nullptr;
    }
    // A tournament table opened as the tournament lobby's Tables tab opens it.
    SitnGoTourneyTableView* openTourneyTable()
    {
        auto r = std::make_shared<T_ViewTableAsObserverResponse>(1, -1, TOURNEY, TOURNEY_ID, FIRST_TABLE + TABLES,
            tourneyTableName(), SEATS, game.addressKey(), false);
        LobbyEventDispatcher::dispatch_T_VIEW_TABLE_AS_OBSERVER(r);
        SitnGoTourneyTableView* table = nullptr;
        const bool drawn = waitFor([&] {
            table = current<SitnGoTourneyTableView>();
            return table && table->tableModel() && table->tableModel()->isTableSyncedYet
                && !table->connectingOverlay()->isVisible();
        });
        EXPECT_TRUE(drawn);
        return drawn ? table : nullptr;
    }

    // The server asks the hero to act: call 4 or raise from 10 to the stack.
    void herosTurn(qint32 g, qint32 t, qint32 b)
    {
        sendTo(numbered(Move::s_seatTurn, next(b), g, t, b).i32(HERO_SEAT));
        PayloadBuilder p = table(Move::s_playerOptions, g, t, b);
        p.i32(0).boolean(true).boolean(false).boolean(false).f64(400).f64(0).f64(0).boolean(true);
        p.f64(1000).f64(1037035).i32(15).f64(400).boolean(true).f64(30000);
        sendTo(p);
    }
    void premoves(qint32 g, qint32 t, qint32 b)
    {
        sendTo(table(Move::s_premoveOptionsVesk, g, t, b).i32(0).boolean(true).boolean(true).boolean(true));
    }
    void showLosingHandQuestion(qint32 g, qint32 t, qint32 b)
    {
        sendTo(table(Move::s_showLosingHandRequest, g, t, b).i32(HERO_SEAT).boolean(true).i32(10));
    }
    // The hero may show his winning hand: the prompt with his cards.
    void showHandPrompt(qint32 g, qint32 t, qint32 b) { sendTo(table(Move::s_showWinningHandRequest, g, t, b).f64(10)); }
    void chatLine(qint32 g, qint32 t, qint32 b, const QString& nickname, const QString& text)
    {
        sendTo(numbered(Move::s_playerChatMessage, next(b), g, t, b).str(nickname).str(text));
    }
    void tourneyNotice(qint32 id, qint32 b) { sendTo(PayloadBuilder(id).i32(TOURNEY_ID).i32(TOURNEY).i32(b)); }

    ScriptedGameServer game;
    QHash<qint32, qint32> m_events;
};

} // namespace felt::test
