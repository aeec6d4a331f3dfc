// The tournament lobby screens: identity, the view request and its reply over
// loopback, the subscription, the close-if-this-state hand-over, the completed
// lobby's lists, the registering lobby's controls, and the root's openers.
#include "view/TableRoadFixture.h"
#include "view/PrintQString.h"

#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
#include "events/responses/T_Lobby_ViewCOMPLETEDResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledResponse.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/BountyResultModel.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/EntranceTypeModel.h"
#include "models/JoinedTournaments.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/PlacementPaidModel.h"
#include "models/PrizeScheduleModel.h"
#include "models/PrizeTypeModel.h"
#include "models/ReentryTypeModel.h"
#include "constants/Move.h"
#include "events/responses/T_Lobby_ViewREGISTERINGResponse.h"
#include "view/helpers/labels/DateTimeCounterWidget.h"
#include "view/tournament/TournamentLobbyOpeners.h"
#include "view/tournament/TournamentViewANNOUNCED.h"
#include "view/tournament/TournamentViewCOMPLETED.h"
#include "view/tournament/TournamentViewREGISTERING.h"
#include "view/tournament/TournamentViewRUNNING.h"

#include <QDateTime>
#include <QtEndian>

using namespace felt;
using namespace felt::test;

namespace {

// Byte-level payload builders stand in for the server's replies, and a fixture turns a dispatched
// lobby event into an open screen. A typical test raises an event, waits for the view request at
// the scripted server, sends a built payload back and then reads the screen's properties. Other
// tests call static text helpers, screen methods or reply handlers directly, without a round trip.
// The root listener, the joined set, the language and the message counts are shared state, so the
// order of steps matters. Message counts add up over a whole test, which is why expected totals
// grow from step to step.
constexpr qint32 TID = 7;
// The builders and raise() both use these ids, so a payload reaches the screen that was opened. A
// test that needs a mismatch uses TID + 1.
constexpr qint32 GAME = 50;

// Appends one entrance row and returns the same builder. It writes no count, so the caller must
// have written the number of rows first.
PayloadBuilder& freeroll(PayloadBuilder& b, qint32 row) { return b.i32(4).i32(row).f64(0).i32(1).i32(-1); }
// The placement and stillIn together decide the rank label asserted later: (1, false) shows "1st",
// (0, true) shows "-" and (0, false) shows "*".
PayloadBuilder& player(PayloadBuilder& b, qint32 entry, const QString& nick, qint32 placement, bool stillIn)
{
    return b.i32(entry).i32(entry * 10).str(nick).i32(0).i32(placement).f64(0).boolean(stillIn);
}

// The announced view of tournament 7 (game type 50, public lobby).
QByteArray announcedView(const QString& name, double startingChips, qint32 entrances, double goldWire,
    double opensAt = 0, double startsAt = 0)
{
    // The fields carry no names on the wire, so the order of these calls is the format. One field
    // added, dropped or given another width shifts everything read after it.
    PayloadBuilder b(Move::s_t_lobby_viewANNOUNCED);
    b.i32(2).i32(TID).i32(1).i32(-1).i32(GAME).str(name).str("The big weekly").f64(opensAt).f64(startsAt).f64(600000);
    // Starting chips go out unscaled: 1500 here is shown as "1,500" and 2500.5 as "2,500.5".
    b.i32(2).i32(90).i32(9).f64(startingChips);
    b.i32(1).f64(1.7e12); // starts at a date
    b.i32(0).i32(1); // standard end
    // With no prize schedules in the reply, the announced screen leaves its prize pool text empty,
    // which the reply test asserts.
    b.boolean(true).i32(3).boolean(false).i32(0); // no prize schedules
    b.f64(1000000).f64(250).boolean(true).i32(0).i32(0);
    // The count must match the rows that follow. With entrances = 2 the loop writes rows 11 and
    // 12; with 0 it writes none and the next field follows directly.
    b.i32(entrances);
    for (qint32 i = 0; i < entrances; ++i)
        freeroll(b, 11 + i);
    b.boolean(true).f64(30).i32(0).i32(0); // unregistration, constraints, no re-entry
    // The leading 3 is what makes the screen's info label the Entry_MultiEntry sentence with "3".
    b.i32(3).i32(0).i32(0).f64(0).i32(0).f64(0).i32(0).i32(0).f64(0); // three entries a player
    b.i32(0); // no rebuy kinds
    // A value above zero brings the Gold text into the buy-in string, and zero keeps it out.
    b.f64(goldWire).boolean(false);
    return b.compressedPayload();
}

// The completed view of tournament 7 with paid places in the given order.
QByteArray completedView(const QList<qint32>& paidPlaces, qint32 bounties)
{
    // Like the announced view, this goes out compressed, while closeIf() below returns a plain
    // payload.
    PayloadBuilder b(Move::s_t_lobby_viewCOMPLETED);
    b.i32(2).i32(TID).i32(1).i32(-1).i32(GAME).str("Sunday").str("").f64(0).f64(0).i32(9).i32(9).i32(1).boolean(true);
    b.i32(0); // prize schedules
    // The three players cover the three rank labels: a finisher with a place, one still in, and
    // one out without a place. They must stay in this order, because the results list is compared
    // in the server's order.
    b.i32(3);
    player(b, 1, "ann", 1, false);
    player(b, 2, "bob", 0, true);
    player(b, 3, "cy", 0, false);
    // The bounty count alone controls whether the bounty tab appears: 0 hides it and 1 shows it.
    // Amounts are in hundredths here, so 1500 is displayed as "15".
    b.i32(bounties);
    for (qint32 i = 0; i < bounties; ++i)
        b.f64(1500).str("ann").i32(0).i32(1).f64(1500).str("bob").i32(0);
    b.f64(100000).f64(90000).boolean(true);
    // Places are written exactly in the order given, so passing { 3, 1, 2 } shows whether the
    // screen sorts. The nickname is built from the place ("p3" for 3), which ties each name to its
    // rank in the assertions.
    b.i32(paidPlaces.size());
    for (qint32 p : paidPlaces)
        b.i32(p).i32(p).i32(p * 10).str(QStringLiteral("p%1").arg(p)).i32(0).i32(0);
    b.i32(0).f64(250).boolean(true).boolean(false);
    return b.compressedPayload();
}

// The screen has to match both tournamentID and closeState before it closes; openState then names
// the lobby that takes its place.
QByteArray closeIf(qint32 tournamentID, qint32 closeState, qint32 openState)
{
    return PayloadBuilder(Move::s_t_tournamentLobbyCloseIfThisTournamentState)
        .i32(tournamentID).i32(GAME).i32(closeState).i32(openState).payload();
}

// The int32 fields after the message id.
QList<qint32> fields(const ScriptedGameServer::Frame& f)
{
    // Reading starts at byte 4 to skip the message id and goes on in big-endian steps of four. A
    // 16-byte payload gives the values at 4, 8 and 12. A tail shorter than four bytes is dropped.
    // The result is meaningful only for messages whose body is all int32s, since a string or
    // double would be cut into pieces.
    QList<qint32> out;
    for (qsizetype at = 4; at + 4 <= f.payload.size(); at += 4)
        out.append(qFromBigEndian<qint32>(f.payload.constData() + at));
    return out;
}

// Adds the lobby openers to the table fixture. Tests raise events through the dispatcher, so a
// screen opens by way of the root's bindings and not by a direct call to the screen manager.
class TournamentLobbyTest : public TableRoadTest {
protected:
    // The base set-up runs first. The openers are bound to root before it is registered, so no
    // event can reach it half prepared.
    void SetUp() override
    {
        TableRoadTest::SetUp();
        style.shotSettleMs = 30;
        // The joined set is static and outlives a test. An entry left over for game 50 and
        // tournament 7 would change which registration buttons show.
        JoinedTournaments::clear();
        bindTournamentLobbyOpeners(root);
        LobbyEventDispatcher::addListener(&root);
    }
    // Undoes SetUp in reverse. The dispatcher was given root's address, and root dies with the
    // fixture, so it has to be removed before then.
    void TearDown() override
    {
        LobbyEventDispatcher::removeListener(&root);
        JoinedTournaments::clear();
        TableRoadTest::TearDown();
    }

    // The event name picks the screen and the state travels inside the response, so callers must
    // pass a matching pair. The call returns after a 60 ms settle, by which time the tests expect
    // the screen to be current. The ids are fixed to tournament 7, so a second tournament needs
    // its own response.
    void raise(const QString& event, qint32 state, bool focus = true)
    {
        auto r = std::make_shared<T_ViewTournamentViewResponse>(1, -1, TID, GAME, 2, state, server.addressKey(),
            QStringLiteral("Sunday Major"), focus);
        LobbyEventDispatcher::dispatchEvent(event, EventPayload(r));
        settleFor(60);
    }

    // Must stay alive as long as it is registered with the dispatcher, so it is a member and not a
    // local of SetUp.
    EventListener root;
};

// Needs no fixture, as it calls static functions only. Tags are compared as whole strings because
// the screen manager finds kept screens by tag, so a changed format would change which screens
// count as the same.
TEST(TournamentLobbyIdentity, TagsGroupsAndConfigs)
{
    EXPECT_EQ(TournamentViewANNOUNCED::getTag(1, -1, 7), "TournamentViewANNOUNCED roomTypeID: 1 roomID: -1 tournamentID: 7");
    EXPECT_EQ(TournamentViewCOMPLETED::getTag(2, 44, 123), "TournamentViewCOMPLETED roomTypeID: 2 roomID: 44 tournamentID: 123");
    EXPECT_EQ(TournamentViewREGISTERING::getTag(3, 5, 0), "TournamentViewREGISTERING roomTypeID: 3 roomID: 5 tournamentID: 0");
    for (auto [type, group] : { std::pair(1, "PUBLIC_LOBBY"), std::pair(2, "PRIVATE_ROOMS"), std::pair(3, "LEAGUES") })
        EXPECT_EQ(TournamentLobbyFrame::getGroupName(type), group);
    // The group comes from the room type, so 3 gives LEAGUES. The class name is the logic's name
    // with "View" added, and the tag has to equal what getTag() gives for the same ids.
    const auto c = TournamentViewCOMPLETED::screenConfig(3, 9, 7, 50, 2, 4, "h:1", "n", true);
    EXPECT_EQ(c->className, "TournamentViewCOMPLETEDView");
    EXPECT_EQ(c->tag, TournamentViewCOMPLETED::getTag(3, 9, 7));
    EXPECT_EQ(c->groupName, "LEAGUES");
    EXPECT_FALSE(c->isLoginRequired);
}

TEST(TournamentLobbyTexts, PrizePoolEntryAndUnregistration)
{
    // The texts filled in, as the app shows them, whichever test ran before.
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    struct Case {
        bool awards;
        double g, p;
        QString want;
    };
    // Taken from the constants rather than typed in, so the expected texts follow whatever string
    // currency id 0 has.
    const QString usd = GameConstants::getCurrencyIDString(0);
    // Four branches are covered. A guarantee of 0 shows the pool alone. A pool of 400 under a
    // guarantee of 1000 shows the guarantee only. A pool that has just reached 1000 shows both, so
    // the boundary counts as reached. Without awards the text is empty, whatever the amounts.
    for (const Case& c : { Case{ true, 0, 12.5, "12.5 " + usd },
             Case{ true, 1000, 400, LocArg("GuaranteedPrizePoolX", { "1,000 " + usd }) },
             Case{ true, 1000, 1000, LocArg("GuaranteedAndCurrentPrizePoolX", { "1,000", "1,000 " + usd }) },
             Case{ false, 1000, 1000, QString() } })
        EXPECT_EQ(TournamentLobbyFrame::prizePoolText(c.awards, c.g, c.p, 0), c.want) << c.g << " " << c.p;

    // A freshly made model has no re-entry sentence, and a single entry has no multi-entry
    // sentence, so the label starts out empty.
    auto reentry = std::make_shared<ReentryTypeModel>();
    EXPECT_EQ(TournamentViewREGISTERING::createEntryInfoLabel({}, true, 0, reentry, 1), "");
    // With three entries and a re-entry type set, both sentences appear, joined by one space.
    reentry->reentryTypeID = ReentryTypeModel::Type_TO_LEVEL;
    reentry->lobbyGridLabel = "until level 6";
    EXPECT_EQ(TournamentViewREGISTERING::createEntryInfoLabel({}, true, 0, reentry, 3),
        LocArg("Entry_MultiEntry", { "3" }) + " " + LocArg("Entry_ReEntry", { "until level 6" }));
    // With one entry the first sentence drops out and no leading space is left behind.
    EXPECT_EQ(TournamentViewREGISTERING::createEntryInfoLabel({}, true, 0, reentry, 1),
        LocArg("Entry_ReEntry", { "until level 6" }));

    // The flag is decided before the number: false with 30 still reads as not allowed. When it is
    // allowed, 0 means until the start and 30 is put into the text.
    EXPECT_EQ(TournamentLobbyFrame::unregistrationText(false, 30), Loc("UnregistrationNotAllowed"));
    EXPECT_EQ(TournamentLobbyFrame::unregistrationText(true, 0), Loc("UnregistrationAllowedUntilTourneyStarts"));
    EXPECT_EQ(TournamentLobbyFrame::unregistrationText(true, 30), LocArg("UnregistrationAllowedUntilX", { "30" }));
    // Entries are mentioned only when they differ from the players: 10 and 12 give the long text,
    // 10 and 10 the short one.
    EXPECT_EQ(TournamentViewREGISTERING::entrantsText(10, 12), LocArg("EntrantsWithEntriesString", { "10", "12" }));
    EXPECT_EQ(TournamentViewREGISTERING::entrantsText(10, 10), LocArg("EntrantsString", { "10" }));

    // Two placements of 2 tickets of one kind give one entry of 4.
    auto ticket = [](qint32 id, qint32 n) {
        auto t = std::make_shared<PrizeTypeModel>();
        t->prizeTypeID = PrizeTypeModel::Type_SATELLITE_TICKET;
        t->satelliteTicketID = id;
        t->numberAwarded = n;
        return t;
    };
    // Tickets are summed over placements by ticket id, so 2 + 2 of id 77 becomes "4" and "77" in
    // one entry, not two entries of 2.
    QList<std::shared_ptr<PrizesForPlacementModel>> places{
        std::make_shared<PrizesForPlacementModel>(1, 1, QList<std::shared_ptr<PrizeTypeModel>>{ ticket(77, 2) }),
        std::make_shared<PrizesForPlacementModel>(2, 1, QList<std::shared_ptr<PrizeTypeModel>>{ ticket(77, 2) })
    };
    EXPECT_EQ(TournamentLobbyFrame::satelliteTicketsText(places),
        LocArg("prizeScheduleCurrent_satelliteTicketsString", { "4", "77" }));
}

// The entries sentence and the re-entry sentence stay apart in every language.
TEST(TournamentLobbyTexts, EntryRulesKeepTheirSentencesApartInEveryLanguage)
{
    // The language is shared by the whole process, so the one in force is kept here and put back
    // after the loop.
    const QString before = LocalizationHelper::language();
    auto reentry = std::make_shared<ReentryTypeModel>();
    reentry->reentryTypeID = ReentryTypeModel::Type_TO_LEVEL;
    reentry->lobbyGridLabel = "2 / 4";
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY()) {
        LocalizationHelper::setLanguage(row.language);
        const QString first = LocArg("Entry_MultiEntry", { "3" });
        const QString label = TournamentViewREGISTERING::createEntryInfoLabel({}, true, 0, reentry, 3);
        // These two assertions also guard the index below: label.at(first.size()) is in range only
        // if the label starts with the first sentence and goes on after it.
        ASSERT_TRUE(label.startsWith(first)) << row.language.toStdString();
        ASSERT_GT(label.size(), first.size()) << row.language.toStdString();
        // A space is the usual separator. U+3002 is the ideographic full stop, which ends a
        // sentence without a space after it, so it counts as well.
        const bool apart = label.at(first.size()).isSpace() || first.endsWith(QChar(0x3002));
        EXPECT_TRUE(apart) << row.language.toStdString() << ": " << label.toStdString();
    }
    LocalizationHelper::setLanguage(before);
}

// The input { 12, 2, 11, 1 } tells a numeric sort from a text sort, which would give 1, 11, 12, 2.
TEST(TournamentLobbyCompleted, PaidPlacesSortAscending)
{
    for (const QList<qint32>& in : { QList<qint32>{ 3, 1, 2 }, QList<qint32>{ 1, 2, 3 }, QList<qint32>{ 12, 2, 11, 1 } }) {
        QList<std::shared_ptr<PlacementPaidModel>> list;
        for (qint32 p : in)
            list.append(std::make_shared<PlacementPaidModel>(p, p, p, QString::number(p), std::nullopt,
                QList<std::shared_ptr<PlacementPaidTypeModel>>{}));
        // A null entry has to be dropped and not sorted. The input sizes do not count it, so the
        // size check below fails if it survives, before the loop dereferences anything.
        list.insert(1, nullptr);
        const auto out = TournamentViewCOMPLETED::sortedByPlacement(list);
        ASSERT_EQ(out.size(), in.size());
        for (qsizetype i = 1; i < out.size(); ++i)
            EXPECT_LT(out[i - 1]->placement, out[i]->placement);
    }
}

// The root opens the state's screen, the running one too; a kept screen is reused.
TEST_F(TournamentLobbyTest, RootOpensTheScreenOfEachStateOnce)
{
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, GameConstants::ANNOUNCED);
    ASSERT_TRUE(current<TournamentViewANNOUNCED>());
    EXPECT_EQ(sm->currentTag(), TournamentViewANNOUNCED::getTag(1, -1, TID));
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 1));

    // The announced screen stays open behind this one, which is what the reuse check at the end
    // depends on.
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_REGISTERING_VIEW, GameConstants::REGISTERING);
    EXPECT_TRUE(current<TournamentViewREGISTERING>());
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_COMPLETED_VIEW, GameConstants::COMPLETED);
    EXPECT_TRUE(current<TournamentViewCOMPLETED>());
    // The count is a running total: one request each from the announced, registering and completed
    // screens.
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 3));

    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_RUNNING_VIEW, GameConstants::RUNNING);
    EXPECT_EQ(sm->currentTag(), TournamentViewRUNNING::getTag(1, -1, TID));
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 4));

    // Opening a kept tag shows it again without a new load.
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, GameConstants::ANNOUNCED);
    EXPECT_TRUE(current<TournamentViewANNOUNCED>());
    EXPECT_EQ(screensWithTag(TournamentViewANNOUNCED::getTag(1, -1, TID)), 1);
    // A request that must not come cannot be waited for, so the test gives it 100 ms to arrive
    // before checking that the total is still 4.
    settleFor(100);
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby), 4);
}

// Each screen asks with its own state on the connection, then the reply fills it.
TEST_F(TournamentLobbyTest, LoadAsksWithTheScreensStateAndTheReplyFillsIt)
{
    struct Case {
        QString event;
        qint32 state;
    };
    const QList<Case> cases{ { LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, GameConstants::ANNOUNCED },
        { LobbyEventDispatcher::VIEW_TOURNAMENT_REGISTERING_VIEW, GameConstants::REGISTERING },
        { LobbyEventDispatcher::VIEW_TOURNAMENT_COMPLETED_VIEW, GameConstants::COMPLETED } };
    // Each pass opens a different screen, so the total is i + 1, and last() is the request of the
    // screen just opened.
    for (int i = 0; i < cases.size(); ++i) {
        raise(cases[i].event, cases[i].state);
        ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, i + 1));
        EXPECT_EQ(fields(server.messages(Move::c_t_lobby_viewLobby).last()), (QList<qint32>{ 7, TID, cases[i].state }));
        // This test sends no reply, so a screen that has asked stays in its loading state.
        EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen())->currentStateVesk(), "loading");
    }
}

TEST_F(TournamentLobbyTest, AnnouncedReplyFillsFieldsAndSubscribesOnItsServer)
{
    struct Case {
        QString name;
        double chips;
        qint32 entrances;
        double goldWire;
        QString chipsText;
    };
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, GameConstants::ANNOUNCED);
    auto* t = current<TournamentViewANNOUNCED>();
    ASSERT_TRUE(t);
    // Read before the first reply, because the second reply changes the tournament name to
    // "Renamed" and the title has to keep its opening value.
    const QString title = t->title();
    int replies = 0;
    // The cases run on one screen in sequence, so they also check that a reply replaces the
    // earlier one's values: the entrance rows go 2, 0, 1 and the Gold part comes and goes.
    for (const Case& c : { Case{ "Sunday Major", 1500, 2, 0, "1,500" }, Case{ "Renamed", 2500.5, 0, 250, "2,500.5" },
             Case{ "Third", 1e7, 1, 0, "10,000,000" } }) {
        server.sendPayload(0, announcedView(c.name, c.chips, c.entrances, c.goldWire));
        ++replies;
        // The state alone is not enough. From the second reply on the screen is already in
        // summaryGroup, so the new name is what shows that this reply has been taken in.
        ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "summaryGroup" && t->tournamentName() == c.name; }));
        EXPECT_EQ(t->startingChips(), c.chipsText);
        EXPECT_EQ(t->entranceRows().size(), c.entrances);
        EXPECT_EQ(t->buyInString().contains(Loc("Gold")), c.goldWire > 0) << t->buyInString().toStdString();
        EXPECT_EQ(t->infoLabel(), LocArg("Entry_MultiEntry", { "3" }));
        EXPECT_EQ(t->prizePoolString(), QString()); // no schedule in force: the block stays unset
        // The registration time of 0 gives no date and an empty countdown.
        EXPECT_EQ(t->registrationOpensWidget()->text(), "");
        // Each reply subscribes again, with no close before it.
        ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby_createSubscription, replies));
        EXPECT_EQ(fields(server.messages(Move::c_t_lobby_viewLobby_createSubscription).last()), (QList<qint32>{ 7, TID }));
    }
    EXPECT_EQ(t->title(), title); // the header keeps the name it opened with
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby_closeSubscription), 0);
}

TEST_F(TournamentLobbyTest, CompletedReplySortsPaidPlacesAndNeverSubscribes)
{
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_COMPLETED_VIEW, GameConstants::COMPLETED);
    auto* t = current<TournamentViewCOMPLETED>();
    ASSERT_TRUE(t);
    EXPECT_FALSE(find("tabBar")->isVisible()); // loading hides the footer
    // The places are sent out of order on purpose for the ranks check. The bounty count of 0 keeps
    // the bounty tab hidden until the second reply.
    server.sendPayload(0, completedView({ 3, 1, 2 }, 0));
    ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "summaryGroup"; }));
    EXPECT_TRUE(find("tabBar")->isVisible());
    QStringList ranks, names;
    for (const QVariant& v : t->placementRows()) {
        ranks << v.toMap().value("rankLabel").toString();
        names << v.toMap().value("playerLabel").toString();
    }
    EXPECT_EQ(ranks, (QStringList{ "1st", "2nd", "3rd" }));
    EXPECT_EQ(names, (QStringList{ "p1", "p2", "p3" }));
    // Paid places are sorted but the results list is not, so rank and name are joined into one
    // string per row to check both the pairing and the order.
    QStringList results;
    for (const QVariant& v : t->playerRows())
        results << v.toMap().value("rankLabel").toString() + v.toMap().value("playerLabel").toString();
    EXPECT_EQ(results, (QStringList{ "1stann", "-bob", "*cy" })); // the server's order
    EXPECT_FALSE(t->isBountyNavVisible());
    EXPECT_EQ(t->startedString(), "");

    // The screen is already filled, so the wait is on the bounty tab, which can only become
    // visible through this second reply.
    server.sendPayload(0, completedView({ 1 }, 1));
    ASSERT_TRUE(waitFor([&] { return t->isBountyNavVisible(); }));
    EXPECT_EQ(t->bountyRows()[0].toMap().value("amountLabel").toString(), "15");

    // Tabs: Payout shows its group; More info... raises the settings event once.
    int infos = 0;
    // A local listener, so it must be taken off the dispatcher before this scope ends.
    EventListener infoSpy;
    infoSpy.bindSimple(LobbyEventDispatcher::VIEW_TOURNAMENT_INFO, [&] { ++infos; });
    LobbyEventDispatcher::addListener(&infoSpy);
    t->chooseTab(1);
    EXPECT_EQ(t->currentStateVesk(), "payoutGroup");
    // Tab 4 is an action and not a page: the state stays payoutGroup, and choosing it again raises
    // no second event.
    t->chooseTab(4);
    t->chooseTab(4);
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(t->currentStateVesk(), "payoutGroup");
    LobbyEventDispatcher::removeListener(&infoSpy);

    // Closing is the moment a subscription would be given up, so both counts are read after it.
    // Zero for each shows the completed lobby never had one.
    sm->close(t->tag(), t->groupName(), true);
    settleFor(60);
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby_createSubscription), 0);
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby_closeSubscription), 0);
}

// The close-if message hands the screen over to the next state's screen.
TEST_F(TournamentLobbyTest, CloseIfThisStateHandsOver)
{
    const QString announcedTag = TournamentViewANNOUNCED::getTag(1, -1, TID);
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, GameConstants::ANNOUNCED);
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 1));

    // Another tournament, or another state: the screen stays.
    server.sendPayload(0, closeIf(TID + 1, GameConstants::ANNOUNCED, GameConstants::REGISTERING));
    // Each message misses in one field only: the first has the right state for tournament 8, the
    // second the right tournament in another state. Both must match for the screen to close.
    server.sendPayload(0, closeIf(TID, GameConstants::REGISTERING, GameConstants::RUNNING));
    settleFor(150);
    EXPECT_EQ(sm->currentTag(), announcedTag);

    // Its own kind again: a fresh announced screen that loads anew.
    auto* first = current<TournamentViewANNOUNCED>();
    // Opening a kept tag by event reuses the screen, but here the old one must go first. The
    // second view request and the single screen under the tag show that it was replaced, not
    // reused or doubled.
    server.sendPayload(0, closeIf(TID, GameConstants::ANNOUNCED, GameConstants::ANNOUNCED));
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 2));
    // The close goes out although this test has sent no view reply, so leaving the screen does not
    // wait for one.
    EXPECT_TRUE(waitCount(Move::c_t_lobby_viewLobby_closeSubscription, 1));
    EXPECT_EQ(screensWithTag(announcedTag), 1);
    EXPECT_NE(current<TournamentViewANNOUNCED>(), first);

    // To registering: the announced screen goes, the registering one opens and loads.
    server.sendPayload(0, closeIf(TID, GameConstants::ANNOUNCED, GameConstants::REGISTERING));
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewREGISTERING>() != nullptr; }));
    EXPECT_EQ(screensWithTag(announcedTag), 0);
    // tournamentState() still holds the state the old screen was opened with, while the request
    // checked below carries REGISTERING. The state asked for therefore comes from the kind of
    // screen and not from this value.
    EXPECT_EQ(current<TournamentViewREGISTERING>()->tournamentState(), GameConstants::ANNOUNCED);
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 3));
    EXPECT_EQ(fields(server.messages(Move::c_t_lobby_viewLobby).last()).last(), GameConstants::REGISTERING);

    // Cancelled: the registering screen closes and nothing opens.
    const QString regTag = TournamentViewREGISTERING::getTag(1, -1, TID);
    // CANCELED has no lobby of its own, so the request total has to stay at 3 after the settle.
    server.sendPayload(0, closeIf(TID, GameConstants::REGISTERING, GameConstants::CANCELED));
    ASSERT_TRUE(waitFor([&] { return screensWithTag(regTag) == 0; }));
    settleFor(60);
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby), 3);
}

// A lobby behind another screen hands over in its place: the screen in front
// stays as it is, and the next state's lobby shows when the player comes back.
TEST_F(TournamentLobbyTest, HiddenLobbyHandsOverBehindTheScreenInFront)
{
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_REGISTERING_VIEW, GameConstants::REGISTERING);
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 1));
    // Another tournament's lobby in front, in the same group.
    auto other = std::make_shared<T_ViewTournamentViewResponse>(1, -1, TID + 1, GAME, 2, GameConstants::ANNOUNCED,
        server.addressKey(), QStringLiteral("Monday Turbo"), true);
    LobbyEventDispatcher::dispatchEvent(LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, EventPayload(other));
    settleFor(60);
    // A QPointer turns null when its item is destroyed, so the later checks fail cleanly if the
    // hand-over deletes the front screen.
    QPointer<QQuickItem> front = sm->currentScreen();
    const QString frontTag = sm->currentTag();
    ASSERT_EQ(frontTag, TournamentViewANNOUNCED::getTag(1, -1, TID + 1));
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 2));

    server.sendPayload(0, closeIf(TID, GameConstants::REGISTERING, GameConstants::RUNNING));
    const QString runningTag = TournamentViewRUNNING::getTag(1, -1, TID);
    // The running screen is looked up by tag because it is not the current one; it has to exist
    // behind the front screen.
    ASSERT_TRUE(waitFor([&] { return screensWithTag(runningTag) == 1; }));
    settleFor(60);
    EXPECT_EQ(screensWithTag(TournamentViewREGISTERING::getTag(1, -1, TID)), 0);
    EXPECT_EQ(sm->currentScreen(), front.data());
    EXPECT_EQ(sm->currentTag(), frontTag);
    EXPECT_TRUE(front && front->isVisible());
    // The lobby opened behind must not put a loading spinner over the screen the player is looking
    // at.
    EXPECT_EQ(sm->spinnerCount(), 0);

    // Back from the screen in front: the running lobby shows and loads.
    sm->close(frontTag, front->property("logic").value<ScreenLogic*>()->groupName(), true);
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewRUNNING>() != nullptr; }));
    EXPECT_EQ(sm->currentTag(), runningTag);
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 3));
    // The request after coming back asks for the running view, although the lobby was first opened
    // as registering.
    EXPECT_EQ(fields(server.messages(Move::c_t_lobby_viewLobby).last()).last(), GameConstants::RUNNING);
}

// A completed screen does not hear the close-if message.
TEST_F(TournamentLobbyTest, CompletedIgnoresCloseIf)
{
    // The message sent here matches both the tournament and the state, so only the completed
    // screen's lack of interest in it can keep the screen open.
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_COMPLETED_VIEW, GameConstants::COMPLETED);
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 1));
    server.sendPayload(0, closeIf(TID, GameConstants::COMPLETED, GameConstants::ANNOUNCED));
    settleFor(150);
    EXPECT_TRUE(current<TournamentViewCOMPLETED>());
}

// The registering controls follow the lobby row and the joined set.
TEST_F(TournamentLobbyTest, RegisteringControlsFollowTheLobbyRow)
{
    // At most one of the three flags is true in a row. For a joined player the tournament type
    // decides: type 2 shows unregister, type 14 the combined button. In RUNNING_REENTRY_OPEN a
    // joined player of type 2 gets none.
    struct Case {
        qint32 rowState;
        qint32 tourneyType;
        bool joined;
        bool reg, unreg, both;
    };
    // Made with room type 1 and room -1, the same ids passed to setup() below, so the screen can
    // find this lobby's row.
    auto lobby = LobbyFactory::createNewLobby(1, -1);
    for (const Case& c : { Case{ GameConstants::REGISTERING, 2, false, true, false, false },
             Case{ GameConstants::REGISTERING, 12, false, true, false, false },
             Case{ GameConstants::REGISTERING, 2, true, false, true, false },
             Case{ GameConstants::REGISTERING, 14, true, false, false, true },
             Case{ GameConstants::RUNNING_REENTRY_OPEN, 2, true, false, false, false } }) {
        auto row = std::make_shared<LobbyTourneyGridRowModel>();
        row->tournamentID = TID;
        row->gameTypeID = GAME;
        row->tournamentTypeID = c.tourneyType;
        row->tournamentState = c.rowState;
        // Earlier cases used the same tournament id, so the old row and the joined entry are
        // removed before the new ones go in. Both must be in place before setup(), as the flags
        // are read straight after it.
        lobby->mtt.clear();
        lobby->mtt.add(row);
        JoinedTournaments::clear();
        if (c.joined)
            JoinedTournaments::add(GAME, TID);
        TournamentViewREGISTERING t;
        t.setup(1, -1, TID, GAME, c.tourneyType, 0, server.addressKey(), "x", true);
        EXPECT_EQ(std::tuple(t.registerVisible(), t.unregisterVisible(), t.registerUnregisterVisible()),
            std::tuple(c.reg, c.unreg, c.both)) << c.rowState << " " << c.tourneyType << " " << c.joined;
    }
    // Without a lobby row there is nothing to judge by, so all three controls stay hidden.
    lobby->mtt.clear();
    TournamentViewREGISTERING none;
    none.setup(1, -1, TID, GAME, 2, 0, server.addressKey(), "x", true);
    EXPECT_FALSE(none.registerVisible() || none.unregisterVisible() || none.registerUnregisterVisible());

    // The buttons send their queries on the logged-in connection.
    connection->isLoggedIn = true;
    // The handlers are called directly on a screen whose buttons are hidden, and the queries still
    // go out: visibility is not checked again inside them.
    none.registerButton_clickHandler();
    none.unregisterButton_clickHandler();
    ASSERT_TRUE(waitCount(Move::c_t_register_query, 1));
    ASSERT_TRUE(waitCount(Move::c_t_unregister_query, 1));
    EXPECT_EQ(fields(server.messages(Move::c_t_register_query).last()), (QList<qint32>{ 7, TID }));
    EXPECT_EQ(fields(server.messages(Move::c_t_unregister_query).last()), (QList<qint32>{ 7, TID }));
}

// Enrolment pushes update the counts and add or remove exactly the named entry.
TEST_F(TournamentLobbyTest, EnrolmentPushesKeepThePlayersList)
{
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_REGISTERING_VIEW, GameConstants::REGISTERING);
    auto* t = current<TournamentViewREGISTERING>();
    ASSERT_TRUE(t);
    // Dispatches the push directly, with no trip through the server, so its effect can be checked
    // on the next line. The nickname joins player and entry, so "n5.2" is player 5's second entry.
    auto push = [](bool enrolled, qint32 player, qint32 entry, qint32 players, qint32 entries) {
        auto p = std::make_shared<PushT_EnrolledUnenrolledResponse>(1, -1, GAME, TID);
        p->isEnrolled = enrolled;
        p->playerID = player;
        p->entryID = entry;
        p->nickname = QStringLiteral("n%1.%2").arg(player).arg(entry);
        p->players = players;
        p->entries = entries;
        LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_ENROLLED_UNENROLLED(p);
    };
    // Before the list arrives: counts only.
    push(true, 5, 1, 1, 1);
    // Rows are not collected before the first list, but the counts already follow the push.
    EXPECT_EQ(t->playerCount(), 0);
    EXPECT_EQ(t->entrantsString(), QStringLiteral("1 player registered"));

    // Handing the reply to the screen's own handler sets the starting list to the one row n5.1.
    // The next two pushes add n5.2 and n6.1, which makes three.
    auto reg = std::make_shared<T_Lobby_ViewREGISTERINGResponse>(GAME, TID);
    reg->players = { std::make_shared<BuddyPlayerPlacementModel>(0, 1, 5, "n5.1", std::nullopt, 0, 0, true) };
    t->lobbyEvent_T_LOBBY_VIEW_REGISTERING(*reg);
    push(true, 5, 2, 1, 2);
    push(true, 6, 1, 2, 3);
    ASSERT_EQ(t->playerCount(), 3);
    // A row is found by player and entry together. Matching the player alone would also remove
    // n5.2, and matching the entry alone would also remove n6.1.
    push(false, 5, 1, 2, 2);
    QStringList left;
    for (const QVariant& v : t->playerRows())
        left << v.toMap().value("nickname").toString();
    EXPECT_EQ(left, (QStringList{ "n5.2", "n6.1" }));
    // Two players with two entries give the short text; after the next push 3 and 4 differ, and
    // the long one returns.
    EXPECT_EQ(t->entrantsString(), LocArg("EntrantsString", { "2" }));
    push(true, 7, 1, 3, 4);
    EXPECT_EQ(t->entrantsString(), LocArg("EntrantsWithEntriesString", { "3", "4" }));
    // The same entry pushed again replaces its row.
    push(true, 5, 2, 3, 4);
    // The list held n5.2, n6.1 and n7.1, so a count of 3 shows nothing was added, and the first
    // row shows that the entry kept its place.
    ASSERT_EQ(t->playerCount(), 3);
    EXPECT_EQ(t->playerRows()[0].toMap().value("nickname").toString(), "n5.2");
}

// A look at each screen, filled.
TEST_F(TournamentLobbyTest, Screenshots)
{
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_ANNOUNCED_VIEW, GameConstants::ANNOUNCED);
    shoot("tournament_lobby_loading");
    // Times are milliseconds since the epoch. Offsets from the current time put opening 90 minutes
    // (5,400,000 ms) and the start 26 hours ahead, so the countdown has time left whenever the
    // test runs.
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    server.sendPayload(0, announcedView("Sunday Major", 1500, 2, 250, now + 90 * 60e3, now + 26 * 3600e3));
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewANNOUNCED>()->currentStateVesk() == "summaryGroup"; }));
    shoot("tournament_lobby_announced");

    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_COMPLETED_VIEW, GameConstants::COMPLETED);
    auto* c = current<TournamentViewCOMPLETED>();
    ASSERT_TRUE(c);
    auto r = std::make_shared<T_Lobby_ViewCOMPLETEDResponse>(GAME, TID);
    r->tournamentDescription = "Our weekly flagship. Deep stacks, slow blinds.";
    r->timeTournamentStarted = 1.7e12;
    r->timeTournamentEnded = 1.7e12 + 5 * 3600e3;
    r->entrants = 184;
    r->prizePool = 18400;
    r->isRanked = true;
    const QStringList nicks{ "RiverRat", "AceHigh", "Nuts4Days", "FoldPre", "TiltProof", "ChipLeader" };
    // Paid places are built in reverse, from 6 down to 1, with prizes rising from 750 to 4500, so
    // the highest prize goes with first place once the list is sorted. The players list runs the
    // other way, with places 1 to 6.
    for (int i = 0; i < nicks.size(); ++i) {
        auto pp = std::make_shared<PlacementPaidModel>(nicks.size() - i, i, i, nicks[i], std::nullopt,
            QList<std::shared_ptr<PlacementPaidTypeModel>>{});
        pp->prizesString = QStringLiteral("%1 USD").arg((i + 1) * 750);
        r->placementPaidList.append(pp);
        r->players.append(std::make_shared<BuddyPlayerPlacementModel>(i, i, i, nicks[i], std::nullopt, i + 1, 0, false));
    }
    r->bountyResults.append(std::make_shared<BountyResultModel>("RiverRat", std::nullopt, 1250.5,
        QList<std::shared_ptr<BountySharePlayerModel>>{ std::make_shared<BountySharePlayerModel>("AceHigh", std::nullopt, 1250.5) }));
    // The filled model goes straight to the handler, so the amounts are plain model values and not
    // the hundredths used on the wire.
    c->lobbyEvent_T_LOBBY_VIEW_COMPLETED(*r);
    shoot("tournament_lobby_completed_summary");
    c->chooseTab(1);
    shoot("tournament_lobby_completed_payout");
    c->chooseTab(2);
    shoot("tournament_lobby_completed_results");

    auto row = std::make_shared<LobbyTourneyGridRowModel>();
    row->tournamentID = TID;
    row->gameTypeID = GAME;
    row->tournamentTypeID = 2;
    row->tournamentState = GameConstants::REGISTERING;
    // The row has to be in the lobby before the screen is raised, since the registration controls
    // are worked out from it.
    LobbyFactory::createNewLobby(1, -1)->mtt.add(row);
    raise(LobbyEventDispatcher::VIEW_TOURNAMENT_REGISTERING_VIEW, GameConstants::REGISTERING);
    auto* g = current<TournamentViewREGISTERING>();
    ASSERT_TRUE(g);
    auto reg = std::make_shared<T_Lobby_ViewREGISTERINGResponse>(GAME, TID);
    reg->tournamentDescription = "Registration closes at the start.";
    reg->entrants = 42;
    reg->entries = 47;
    reg->minPlayers = 10;
    reg->maxPlayers = 500;
    reg->maxPlayersPerTable = 9;
    reg->startingChips = 10000;
    reg->isUnregistrationAllowed = true;
    // The nicknames are reused only to fill the list; the counts of 42 and 47 are set separately
    // and do not come from its length.
    for (const QString& n : nicks)
        reg->players.append(std::make_shared<BuddyPlayerPlacementModel>(0, 1, 1, n, std::nullopt, 0, 0, true));
    g->lobbyEvent_T_LOBBY_VIEW_REGISTERING(*reg);
    shoot("tournament_lobby_registering_summary");
    g->chooseTab(2);
    shoot("tournament_lobby_registering_players");
}

} // namespace
