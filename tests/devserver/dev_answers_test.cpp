// Every message the client sends has an answer in the dev server: the client's
// senders are read from its sources (each send operation and the message it
// writes, then every call of an operation outside the encoder), the dev
// server's answers from its own sources. A request that gets no reply by its
// nature is listed here, with why; the dev server takes no other without one.
// An answer in the sources is not yet an answer on the road: the roads that
// ended without one are followed over loopback, each request to its reply, on
// the state the session built.
#include "support/DevGameServer.h"
#include "support/DevSocketClient.h"

#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "network/MessageDispatcher.h"
#include "network/Worker.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace felt;
using felt::test::DevAccount;
using felt::test::DevGameServer;
using felt::test::DevPacing;
using felt::test::DevSocketClient;
using G = GameConstants;

namespace {

// The requests that get no reply of their own.
const QSet<QString>& noReply()
{
    static const QSet<QString> ids = {
        // Reports and settings: the server takes them in and says nothing.
        QStringLiteral("c_gps_update"),
        QStringLiteral("c_ringGame_leaveAfterHand"),
        QStringLiteral("c_ringGame_sitinSitOutAfterHand"),
        QStringLiteral("c_waitForBB"),
        QStringLiteral("c_autoPostBlinds"),
        QStringLiteral("c_ringGame_autoTopOff"),
        QStringLiteral("c_ringGame_muckLosingHand"),
        QStringLiteral("c_ringGame_showWinningHand"),
        QStringLiteral("c_fastPoker_sitinSitOut"),
        QStringLiteral("c_fastPoker_leaveAfterGame"),
        QStringLiteral("c_fastPoker_autoTopOff"),
        QStringLiteral("c_fastPoker_muckLosingHand"),
        QStringLiteral("c_fastPoker_showWinningHand"),
        QStringLiteral("c_monetization_android_transaction_cancel"),
        // The server sets the premove boxes of its own accord.
        QStringLiteral("c_premove"),
        // Answered only when there is something to tell: a game left open to
        // reopen, a daily bonus due.
        QStringLiteral("c_reconnectGamesQuery"),
        QStringLiteral("c_dailyBonusQuery"),
    };
    return ids;
}

QString sourceText(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    // Without line comments (a comment may name an operation it does not call).
    static const QRegularExpression comment(QStringLiteral("(?<![:\"])//[^\\n]*"));
    return QString::fromUtf8(f.readAll()).remove(comment);
}

QStringList filesUnder(const QString& dir, const QStringList& patterns)
{
    QStringList out;
    QDirIterator it(dir, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

// The client's send operations and the messages each writes, also through the
// operations it calls (a form's request that hands its fields to another).
QHash<QString, QSet<QString>> sendOperations()
{
    static const QRegularExpression definition(
        QStringLiteral("(?:static\\s+void\\s+(\\w+)\\s*\\(|void\\s+MessageDispatcher_\\w+::(\\w+)\\s*\\()"));
    static const QRegularExpression message(QStringLiteral("Move::(c_\\w+)"));
    static const QRegularExpression called(QStringLiteral("\\b(\\w+)\\s*\\("));
    QHash<QString, QSet<QString>> ops;
    QHash<QString, QSet<QString>> calls;
    for (const QString& path : filesUnder(QStringLiteral(FELT_SOURCE_DIR "/network/dispatch"), { "*.h", "*.cpp" })) {
        const QString text = sourceText(path);
        QList<QRegularExpressionMatch> defs;
        for (auto it = definition.globalMatch(text); it.hasNext();)
            defs << it.next();
        for (int i = 0; i < defs.size(); ++i) {
            const QString name = defs[i].captured(1).isEmpty() ? defs[i].captured(2) : defs[i].captured(1);
            const qsizetype end = i + 1 < defs.size() ? defs[i + 1].capturedStart() : text.size();
            const QString body = text.mid(defs[i].capturedStart(), end - defs[i].capturedStart());
            QSet<QString>& ids = ops[name];
            for (auto m = message.globalMatch(body); m.hasNext();)
                ids.insert(m.next().captured(1));
            for (auto m = called.globalMatch(body.mid(defs[i].capturedLength())); m.hasNext();)
                calls[name].insert(m.next().captured(1));
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = calls.constBegin(); it != calls.constEnd(); ++it) {
            QSet<QString>& ids = ops[it.key()];
            const qsizetype before = ids.size();
            for (const QString& callee : it.value())
                if (callee != it.key() && ops.contains(callee))
                    ids.unite(ops.value(callee));
            grew = grew || ids.size() != before;
        }
    }
    return ops;
}

// Every message some part of the client sends: the operations called outside the encoder.
QSet<QString> sentByTheClient()
{
    const QHash<QString, QSet<QString>> ops = sendOperations();
    static const QRegularExpression call(QStringLiteral("MessageDispatcher(?:_\\w+)?::(\\w+)\\s*\\("));
    QSet<QString> sent;
    for (const QString& path : filesUnder(QStringLiteral(FELT_SOURCE_DIR), { "*.h", "*.cpp", "*.qml" })) {
        if (path.contains(QLatin1String("/network/dispatch/")))
            continue;
        const QString text = sourceText(path);
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const QString op = it.next().captured(1);
            EXPECT_TRUE(ops.contains(op)) << "no send operation " << op.toStdString() << " (" << path.toStdString() << ")";
            // The welcome frame is the one frame without a message id.
            EXPECT_TRUE(!ops.value(op).isEmpty() || op == QLatin1String("welcomePackets")) << op.toStdString();
            sent.unite(ops.value(op));
        }
    }
    return sent;
}

QString nameOf(qint32 id)
{
    static const QHash<qint32, QString> names = [] {
        QHash<qint32, QString> n;
#define FELT_CLIENT_MOVE(name, value) n.insert(value, QStringLiteral(#name));
#include "constants/Move.def"
#undef FELT_CLIENT_MOVE
        return n;
    }();
    return names.value(id, QString::number(id));
}

// The requests the dev server's sources take up, less those it takes without a reply.
QSet<QString> answeredByTheDevServer()
{
    static const QRegularExpression message(QStringLiteral("Move::(c_\\w+)"));
    QSet<QString> answered;
    for (const QString& path : filesUnder(QStringLiteral(FELT_SOURCE_DIR "/../tests/support"), { "Dev*.cpp", "Dev*.h" }))
        for (auto it = message.globalMatch(sourceText(path)); it.hasNext();)
            answered.insert(it.next().captured(1));
    for (qint32 id : DevGameServer::takenWithoutReply())
        answered.remove(nameOf(id));
    return answered;
}

QString joined(const QSet<QString>& ids)
{
    QStringList list(ids.cbegin(), ids.cend());
    list.sort();
    return list.join(QStringLiteral(", "));
}

} // namespace

TEST(DevServerAnswers, EveryMessageTheClientSendsHasAnAnswer)
{
    const QSet<QString> sent = sentByTheClient();
    ASSERT_GT(sent.size(), 150) << "the senders were read";
    EXPECT_TRUE(sent.contains(QStringLiteral("c_miniStats")));

    const QSet<QString> answered = answeredByTheDevServer();
    const QSet<QString> unanswered = sent - answered - noReply();
    EXPECT_TRUE(unanswered.isEmpty()) << "sent by the client, not answered: " << joined(unanswered).toStdString();
    // The list holds only what the client sends, and the dev server takes
    // nothing silently that is owed a reply.
    EXPECT_TRUE((noReply() - sent).isEmpty()) << "no longer sent: " << joined(noReply() - sent).toStdString();
    QSet<QString> silent;
    for (qint32 id : DevGameServer::takenWithoutReply())
        silent.insert(nameOf(id));
    EXPECT_TRUE((silent - noReply()).isEmpty()) << "taken without the reply owed: " << joined(silent - noReply()).toStdString();
}

namespace {

// A logged-in bare client whose replies are kept by id as they come.
struct Road {
    DevAccount account { QStringLiteral("casey"), QStringLiteral("pw"), QStringLiteral("Casey"), 1001 };
    DevGameServer game { 1, account, PHPConstants::VERSION, 500, DevPacing { 5, 5, 50, 30 } };
    DevSocketClient c;
    QHash<qint32, QList<QByteArray>> replies;

    bool start()
    {
        game.setQuiet(true);
        return game.listen() && c.greet(game.port()) && c.logIn(account.user, account.password);
    }
    // Takes in what came until `done`, at most ms.
    bool pump(const std::function<bool()>& done, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            if (const auto p = c.read(20))
                replies[WireReader(*p).readInt()].append(*p);
        return done();
    }
    // The fields after the id of the next reply with that id (none: an empty reader).
    WireReader next(qint32 id, int ms = 10000)
    {
        EXPECT_TRUE(pump([&] { return !replies.value(id).isEmpty(); }, ms)) << "no reply " << id;
        const QByteArray p = replies[id].isEmpty() ? QByteArray(4, 0) : replies[id].takeFirst();
        return WireReader(Move::isCompressed(id) ? Worker::uncompress(p) : p.mid(4));
    }
    bool none(qint32 id) { return replies.value(id).isEmpty(); }
    // A request whose first field is the player id, as most are.
    template <class... A>
    void send(qint32 id, const A&... fields) { c.send(id, c.playerId, fields...); }
    // What the client's own encoder writes.
    void sendAsTheClient(const std::function<void()>& write)
    {
        MessageDispatcher::setTap([this](Nio*, const QByteArray& frame) { c.socket->write(frame); });
        write();
        MessageDispatcher::setTap({});
    }
    double gold() { return game.accounts().wallets().of(account.playerID).gold; }
    double chipsIn(qint32 type, qint32 roomID)
    {
        send(Move::c_privateRooms_view2, type, roomID);
        WireReader lobby = next(Move::s_privateRoom_viewLobby2);
        lobby.readInt();
        lobby.readInt();
        return lobby.readMoney();
    }
};

} // namespace

TEST(DevServerAnswers, TheRoadsAreAnsweredOnTheStateTheSessionBuilt)
{
    Road r;
    ASSERT_TRUE(r.start());
    constexpr qint32 HOME = 1001, OFFICE = 1003, LEAGUE = 1004;

    // The Home Game's cash-out query says the chips its lobby shows.
    {
        SCOPED_TRACE("the host's own room");
        const double lobbyChips = r.chipsIn(2, HOME);
        EXPECT_DOUBLE_EQ(lobbyChips, 5000);
        r.send(Move::c_privateRooms_cashout_query, HOME);
        WireReader q = r.next(Move::s_privateRooms_cashout_query);
        EXPECT_EQ(q.readInt(), HOME);
        EXPECT_DOUBLE_EQ(q.readMoney(), lobbyChips);
    }

    // A tournament the host made a minute ago: its lobby, its long press, an entry paid from the room's chips.
    {
        SCOPED_TRACE("a room tournament just made");
        r.sendAsTheClient([&] {
            MessageDispatcher::privateRooms_create_MTT(nullptr, r.c.playerId, 2, HOME, G::TOURNAMENT_HOLDEM_NO_LIMIT, 2, true,
                20, 6, 25, 2.5, 3000, 30, 8, false, QStringLiteral("Dev Friday Major"), QStringLiteral("Deep stacks"), {}, {},
                false, 0, 3600e3, false, 0, false, 0, 0, false, 0, {}, 0, false, 1, false, 0, 0, false, 0);
        });
        r.next(Move::s_privateRooms_create_MTT_success);
        WireReader list = r.next(Move::s_pushT_List);
        EXPECT_EQ(list.readInt(), 2);
        EXPECT_EQ(list.readInt(), HOME);
        EXPECT_FALSE(list.readBool());
        const auto rows = list.readList(LobbyTourneyGridRowModel::MIN_BYTES,
            [](WireReader& in) { return LobbyTourneyGridRowModel::parse(QStringLiteral("127.0.0.1:1"), in); });
        ASSERT_EQ(rows.size(), 1);
        const qint32 tid = rows[0]->tournamentID;
        r.send(Move::c_t_lobby_viewLobby, tid, qint32(G::REGISTERING));
        WireReader view = r.next(Move::s_t_lobby_viewREGISTERING);
        view.readInt();
        EXPECT_EQ(view.readInt(), tid);
        EXPECT_EQ(view.readInt(), 2);
        EXPECT_EQ(view.readInt(), HOME);
        EXPECT_TRUE(r.none(Move::s_t_lobby_viewLobby_tourneyNotFound));
        r.send(Move::c_t_lobby_viewMTTGridBuddy, tid);
        WireReader buddy = r.next(Move::s_t_lobby_viewMTTGridBuddy);
        buddy.readInt();
        EXPECT_EQ(buddy.readInt(), tid);
        r.send(Move::c_t_lobby_viewInfo, tid);
        r.next(Move::s_t_lobby_viewInfo);
        // 25 + 2.50 of the host's 5,000 in the room.
        r.send(Move::c_t_register, tid, qint32(0), qint32(1), qint32(1));
        r.next(Move::s_t_registerMessage_success);
        EXPECT_DOUBLE_EQ(r.chipsIn(2, HOME), 5000 - 27.5);
        r.send(Move::c_t_unregister, tid, qint32(0), qint32(1), qint32(1));
        r.next(Move::s_t_unregisterMessage_success);
        EXPECT_DOUBLE_EQ(r.chipsIn(2, HOME), 5000);
    }

    // The league joined through its invitation, for its 10 gold, has a cashier.
    {
        SCOPED_TRACE("the league joined by invitation");
        r.send(Move::c_privateRooms_invite_accept, qint32(1501));
        r.next(Move::s_privateRooms_invite_accept);
        EXPECT_DOUBLE_EQ(r.gold(), 90);
        r.send(Move::c_privateRooms_cashout_query, OFFICE);
        WireReader q = r.next(Move::s_privateRooms_cashout_query);
        EXPECT_EQ(q.readInt(), OFFICE);
        EXPECT_DOUBLE_EQ(q.readMoney(), 0) << "nothing added to him there yet";
        r.send(Move::c_privateRooms_cashout_history, OFFICE);
        WireReader history = r.next(Move::s_privateRooms_cashout_history);
        EXPECT_EQ(history.readInt(), OFFICE);
        EXPECT_EQ(history.readInt(), 0);
    }

    // The Home table's jackpot label: the room's live jackpot at once, then its amount as the hands feed it.
    {
        SCOPED_TRACE("a table's jackpot");
        r.send(Move::c_bbj_addSubscription, qint32(2), HOME, qint32(G::HOLDEM_NO_LIMIT), qint32(-1), qint32(1101));
        WireReader jackpot = r.next(Move::s_bbjView_addUpdate2);
        const qint32 bbjID = jackpot.readInt();
        EXPECT_EQ(jackpot.readString(), "Quads Cracked");
        r.c.send(Move::c_viewTable, qint32(G::HOLDEM_NO_LIMIT), qint32(-1), qint32(1101), r.c.playerId);
        WireReader amount = r.next(Move::s_bbjView_amountUpdate);
        EXPECT_EQ(amount.readInt(), bbjID);
        EXPECT_GT(amount.readMoney(), 1234567.5);
        EXPECT_TRUE(r.replies.value(Move::s_bbjView_addUpdate2).isEmpty()) << "the jackpot that doesn't cover the game stays away";
    }

    // Short of gold, the league's renewal says so, as a renewal.
    {
        SCOPED_TRACE("a renewal short of gold");
        r.game.accounts().wallets().of(r.account.playerID).gold = 5;
        r.send(Move::c_leagues_renewPayFor, LEAGUE);
        EXPECT_EQ(r.next(Move::s_lobbyDialog).readString(),
            "Renewing Dev's Poker League for another season costs 20 gold; the account holds 5 gold.");
        EXPECT_TRUE(r.none(Move::s_goldInsufficientToCreatePrivateRoom));
    }

    // A tournament table's hand history, once a hand has been dealt there.
    {
        SCOPED_TRACE("a tournament table's hand history");
        qint32 turbo = -1;
        for (const auto& t : r.game.tournaments().tourneys())
            if (t.kind == 0 && t.state == G::REGISTERING)
                turbo = t.id.tournamentID;
        r.send(Move::c_t_register, turbo, qint32(4), qint32(1), qint32(1));
        WireReader open = r.next(Move::s_t_viewTable, 20000);
        open.readInt();
        open.readInt();
        EXPECT_EQ(open.readInt(), turbo);
        const qint32 game = open.readInt();
        const qint32 tableID = open.readInt();
        // He doesn't sit at it, so the table plays his hands for him.
        const auto dealt = [&] {
            const felt::test::DevTable* t = r.game.tournaments().table(game, turbo, tableID);
            return t && !t->history().isEmpty();
        };
        ASSERT_TRUE(r.pump(dealt, 20000));
        r.c.send(Move::c_handHistory, game, turbo, tableID, r.c.playerId, 0.0);
        WireReader hand = r.next(Move::s_handHistory);
        EXPECT_EQ(hand.readInt(), game);
        EXPECT_EQ(hand.readInt(), turbo);
        EXPECT_EQ(hand.readInt(), tableID);
        EXPECT_TRUE(hand.readBool()) << "a hand found";
    }
}

namespace {

// The server messages of the account, lobby, tournament, room, league,
// jackpot, lottery and report families, by family, as the protocol lists them.
const QList<QStringList>& serverMessagesByFamily()
{
    static const QList<QStringList> families = {
        // Account, store, gold, rubies and leaderboards.
        { "s_settings", "s_getFunds", "s_getMyAccount", "s_dailyBonus", "s_miniStats", "s_buyPlayMoneyForGold_Query",
            "s_buyPlayMoneyForGold_Buy", "s_ads_show", "s_ads_hide", "s_goldInsufficientTourney", "s_account_passwordChange",
            "s_leaderboard_get", "s_signupIsFree_username", "s_signupIsFree_nickname", "s_monetization_android_loadProducts",
            "s_monetization_android_transaction_fulfill", "s_monetization_ios_loadProducts",
            "s_monetization_ios_transaction_fulfill", "s_rubies_cashout_query", "s_rubies_cashout", "s_ruby_cashout_history",
            "s_leaderboard_currentMonth", "s_leaderboard_lastMonth" },
        // Lobby lists.
        { "s_pushRingGameTableList", "s_pushRingGameTableAddition", "s_pushRingGameTableRemove",
            "s_pushRingGameTablePlayersPlaying", "s_pushRingGameTableAvgPot", "s_pushRingGameTablePlayersPerFlop",
            "s_pushRingGameTableHandsHour", "s_pushFastPokerRingGameList", "s_pushFastPokerRingGameAddition",
            "s_pushFastPokerRingGameRemove", "s_pushFastPokerRingGamePlayersPlaying", "s_pushFastPokerRingGameAvgPot",
            "s_pushFastPokerRingGamePlayersPerFlop", "s_pushFastPokerRingGameHandsHour", "s_pushT_List", "s_pushT_Addition",
            "s_pushT_Remove", "s_pushT_TournamentState", "s_pushT_EnrolledUnenrolled", "s_t_lobby_tournamentIconKeys",
            "s_pushT_EnrolledUnenrolled_moreThanOne", "s_ringGame_longPress", "s_playNowReply", "s_pushGames_SlotLottoGames",
            "s_pushSlotLotto_Remove", "s_pushSlotLotto_Addition" },
        // Tournament lobby views.
        { "s_t_lobby_viewREGISTERING", "s_t_lobby_viewRUNNING", "s_t_lobby_viewCOMPLETED", "s_t_lobby_viewSitnGoGridBuddy",
            "s_t_tournamentLobbyCloseIfThisTournamentState", "s_t_lobby_viewInfo", "s_t_lobby_viewMTTGridBuddy",
            "s_t_lobby_viewANNOUNCED", "s_t_lobby_viewLobby_tourneyNotFound" },
        // Tournament lobby pushes.
        { "s_pushT_lobby_chips", "s_pushT_lobby_players", "s_pushT_lobby_remainingEntrantsAndTables",
            "s_pushT_lobby_blindsLevel", "s_pushT_lobby_tables_add", "s_pushT_players", "s_pushT_chips",
            "s_pushT_bustoutSetPlacement", "s_pushT_lobby_bustoutSetPlacement", "s_pushT_lobby_breaking",
            "s_pushT_lobby_prizeSchedule", "s_pushT_lobby_prizePool", "s_pushT_lobby_PlacementPaidList",
            "s_pushT_lobby_tables_remove", "s_pushT_lobby_tables_update", "s_pushT_lobby_tables_detail",
            "s_pushT_lobby_tables_update_moreThanOne" },
        // Tournament registration and re-entry.
        { "s_t_registerMessage_fail", "s_t_registerMessage_success", "s_t_register_query", "s_t_unregister_query",
            "s_t_unregisterMessage_fail", "s_t_unregisterMessage_success", "s_t_reentryPlayerBustedOut", "s_t_reentry_query",
            "s_t_reentryMessage_fail", "s_t_reentryMessage_success", "s_t_rentry_button_visible_query" },
        // Satellite tickets, hand histories and a tournament table's information.
        { "s_t_tourneyTableInfoDialog", "s_handHistory", "s_handHistoryForPeriod", "s_t_exchangeSatelliteTicketResponse",
            "s_t_getTourneysWSatelliteTicketAsEntranceTypeResponse", "s_t_viewSatelliteTicketResponse",
            "s_t_viewPlayersSatelliteTicketResponse" },
        // Private rooms: lists, creation, life.
        { "s_goldInsufficientToCreatePrivateRoom", "s_goldInsufficientToExtendPrivateRoom",
            "s_goldInsufficientToJoinPrivateRoom", "s_privateRooms_getList", "s_privateRooms_createNewRoom_query",
            "s_privateRooms_createNewRoom_response", "s_privateRooms_miniStats", "s_privateRooms_roomClosed",
            "s_privateRoom_viewLobby", "s_privateRoom_viewFinished", "s_privateRoom_viewSatelliteTickets",
            "s_privateRoom_extended", "s_privateRooms_extendRoom_query", "s_privateRooms_playerJoinedRoom",
            "s_privateRooms_viewFinished_list", "s_privateRoom_viewLobby2", "s_privateRooms_getList_both",
            "s_privateRooms_viewFinished_list_both", "s_privateRooms_genericHelper_returnFromLoadingState",
            "s_pushNotifications_tag_hasCreatedPRLeague" },
        // Invitations, join requests, the room search.
        { "s_privateRooms_getPreviouslyInvitedPlayers", "s_privateRooms_inviteCodeQuery", "s_privateRooms_inviteSentReply",
            "s_privateRooms_invitedNotification", "s_privateRooms_getInvites", "s_privateRooms_invite_delete",
            "s_privateRooms_invite_accept", "s_privateroom_isSearch_view", "s_privateroom_isSearch_getList",
            "s_privateroom_searchInvite_queryDialog_error_alreadyJoined",
            "s_privateroom_searchInvite_queryDialog_error_insufficientGold",
            "s_privateroom_searchInvite_queryDialog_error_unansweredInvite", "s_privateroom_searchInvite_queryDialog_success",
            "s_privateroom_searchInvite_askToJoin_success", "s_privateroom_searchInvite_host_viewList",
            "s_privateroom_inviteFromSearch_deny", "s_privateroom_searchInvite_host_approve",
            "s_privateroom_searchInvite_host_getUnanswered", "s_privateRooms_getInvites_both" },
        // Members, chips, cash-outs.
        { "s_privateRooms_viewPlayers_asHost", "s_privateRooms_viewPlayers", "s_privateRooms_cashout_query",
            "s_privateRooms_cashout", "s_privateRooms_cashout_history", "s_privateRooms_cashout_history_host",
            "s_privateRooms_cashout_approve_deny", "s_privateRooms_addChipsToPlayer_success", "s_privateRoom_viewPlayerChips",
            "s_privateRooms_findPlayer", "s_privateRooms_addChipsToPlayerAsSubHost" },
        // Host-paid gold, bans, agents, sub-hosts.
        { "s_privateRooms_host_pay_for_player_query", "s_privateRooms_host_pay_for_player_add",
            "s_privateRooms_host_pay_for_player_addGold", "s_privateRoom_isHostPayGoldForPlayers_update",
            "s_privateRoom_isHostPayGoldForPlayers_view", "s_privateroom_host_pay_for_player_gold_log_viewAll",
            "s_privateroom_ban_player_viewAll", "s_privateroom_ban_player_isBanned", "s_privateRooms_sub_host_grantRevoke",
            "s_privateRooms_agents_viewAll", "s_privateRooms_agents_assignAgentToPlayer",
            "s_privateRoom_viewPlayersAsHostWithAgent", "s_privateRooms_agents_stats" },
        // Leagues.
        { "s_leagues_getGeneralLeaderboard", "s_leagues_getRingGameLeaderboard", "s_leagues_getLeagueManuallyAddedPoints",
            "s_leagues_getTourneyLeaguePoints", "s_leagues_renewPayFor_success", "s_leagues_getLeaguesForSeason",
            "s_leagues_leaguePot_update", "s_leagues_getResults", "s_privateRoom_leaguePayout_query",
            "s_privateRoom_leaguePayout_update" },
        // A room's games made by its host.
        { "s_privateRooms_create_ringgame_query", "s_privateRooms_create_ringgame_success", "s_privateRooms_create_SNG_success",
            "s_privateRooms_create_MTT_success", "s_privateRooms_create_sng_query", "s_privateRooms_create_mtt_query",
            "s_privateRooms_create_ringgame_fail", "s_privateRooms_create_SNG_fail", "s_privateRooms_create_MTT_fail",
            "s_privateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdown" },
        // Tournament templates.
        { "s_privateRooms_create_template_MTT_success", "s_privateRooms_create_template_SNG_success",
            "s_privateRooms_template_delete", "s_privateroom_template_getAll", "s_privateRooms_template_get_MTT",
            "s_privateRooms_template_get_SNG" },
        // Bad-beat jackpots.
        { "s_bbjView_amountUpdate", "s_bbjWon2", "s_bbjView_RemoveReplace2", "s_bbjView_addUpdate2",
            "s_privateRooms_updateBBJ_success", "s_privateRooms_addBBJ_success2", "s_privateRooms_host_getBBJs2" },
        // The lottery.
        { "s_slot_lotto_wager_request", "s_slot_lotto_create", "s_slot_lotto_create_query", "s_slot_lotto_longPress",
            "s_slot_lotto_reporting", "s_slot_lotto_reporting_gameDetail", "s_slot_lotto_viewTable",
            "s_slot_lotto_reconnectTable", "s_slot_lotto_addCurrency", "s_slot_lotto_cashout",
            "s_slot_lotto_addCurrencyPopulateDialog" },
        // Room reports.
        { "s_privateRooms_reporting_viewTourneyResults", "s_privateRooms_reporting_viewRakeDetail",
            "s_privateRooms_reporting_viewRakePlayerDetail", "s_privateRooms_reporting_playersStats",
            "s_privateRooms_reporting_playerCashierHistory", "s_privateRoom_reporting", "s_privateRooms_reporting_viewBBJ2" },
    };
    return families;
}

// The dev server's sources: every server message they write.
QSet<QString> writtenByTheDevServer()
{
    static const QRegularExpression message(QStringLiteral("Move::(s_\\w+)"));
    QSet<QString> written;
    for (const QString& path :
        filesUnder(QStringLiteral(FELT_SOURCE_DIR "/../tests/support"), { "Dev*.cpp", "Dev*.h", "*Wire.h", "devserver_main.cpp" }))
        for (auto it = message.globalMatch(sourceText(path)); it.hasNext();)
            written.insert(it.next().captured(1));
    return written;
}

QSet<QString> serverMoveNames()
{
    QSet<QString> names;
#define FELT_SERVER_MOVE(name, value, body) names.insert(QStringLiteral(#name));
#include "constants/Move.def"
#undef FELT_SERVER_MOVE
    return names;
}

} // namespace

// The dev server sends every server message of these families that a real
// service sends this client, but for those listed here with why not; and it
// sends none of those (when it starts to, the list is to shrink).
TEST(DevServerSends, EveryServerMessageTheClientHandlesIsSentButForTheReasonsGiven)
{
    // Answers to requests the client never sends: it asks for the _both lists,
    // and none of its screens asks the others.
    const QHash<QString, QString> unasked = {
        { "s_getFunds", "c_getFunds" },
        { "s_leaderboard_get", "c_leaderboard_get" },
        { "s_privateRooms_getList", "c_privateRooms_getList" },
        { "s_privateRooms_getInvites", "c_privateRooms_getInvites" },
        { "s_privateRooms_viewPlayers_asHost", "c_privateRooms_viewPlayers_asHost" },
        { "s_privateRoom_viewSatelliteTickets", "c_privateRoom_viewSatelliteTickets" },
        { "s_t_getTourneysWSatelliteTicketAsEntranceTypeResponse", "c_t_getTourneysWSatelliteTicketAsEntranceType" },
    };
    // Messages the client's decoder has no case for: it reads the other view reply, and no reply to the flag's update.
    const QSet<QString> ignored = { "s_privateRoom_viewLobby", "s_privateRoom_isHostPayGoldForPlayers_update" };
    // The dev server's fast-fold pool is always the one: it never opens or closes.
    const QSet<QString> fixedPools = { "s_pushFastPokerRingGameAddition", "s_pushFastPokerRingGameRemove" };

    const QSet<QString> known = serverMoveNames();
    QSet<QString> listed;
    int count = 0;
    for (const QStringList& family : serverMessagesByFamily())
        for (const QString& name : family) {
            EXPECT_TRUE(known.contains(name)) << name.toStdString() << " is no server message";
            listed.insert(name);
            ++count;
        }
    EXPECT_EQ(count, listed.size()) << "a message listed twice";
    ASSERT_EQ(listed.size(), 207);

    QSet<QString> notSent = ignored + fixedPools;
    for (auto it = unasked.cbegin(); it != unasked.cend(); ++it)
        notSent.insert(it.key());
    EXPECT_TRUE((notSent - listed).isEmpty()) << joined(notSent - listed).toStdString();

    const QSet<QString> written = writtenByTheDevServer();
    const QSet<QString> missing = listed - written - notSent;
    EXPECT_TRUE(missing.isEmpty()) << "never sent by the dev server: " << joined(missing).toStdString();
    EXPECT_TRUE((notSent & written).isEmpty()) << "sent after all: " << joined(notSent & written).toStdString();

    // Each reason holds: the requests are none the client sends; the decoder has no case for the ignored ones.
    const QSet<QString> sent = sentByTheClient();
    for (auto it = unasked.cbegin(); it != unasked.cend(); ++it)
        EXPECT_FALSE(sent.contains(it.value())) << it.value().toStdString() << " is sent now: " << it.key().toStdString() << " is due";
    QString decoder;
    for (const QString& path : filesUnder(QStringLiteral(FELT_SOURCE_DIR "/network/decode"), { "*.cpp", "*.h" }))
        decoder += sourceText(path);
    for (const QString& name : ignored)
        EXPECT_FALSE(decoder.contains(QStringLiteral("Move::") + name + QLatin1Char(','))) << name.toStdString() << " is read now";
}
