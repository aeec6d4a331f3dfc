/*
 * Drives the satellite ticket screens, the prize schedule popup and the tournament icon legend
 * through the real UI, with a test game server in place of a live one. A ticket test opens a
 * screen, waits for its request to reach the server, checks the request's fields in wire order,
 * sends a hand-built reply and waits until the screen has taken it. Results are read from the
 * screen object's properties, from the visible QML items, from recorded lobby events and from the
 * popups on show. Sent frames and popups pile up within a test, so steps that count them either
 * clear them first or expect the running total.
 */
#include "PrintQString.h"
#include "ScreensFixture.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/LobbyTournamentFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "events/responses/ViewSatelliteTicketResponse.h"
#include "models/LocalPlayer.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "wire/WireReader.h"
#include "support/TournamentViewEvents.h"
#include "support/ScriptedGameServer.h"
#include "util/Utils.h"
#include "view/HomeScreen.h"
#include "view/VeskBrisel.h"
#include "view/dialog/tournament/SatelliteTicketsForPrizeScheduleDialog.h"
#include "view/dialog/tournament/TournamentIconTypeDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"
#include "view/tournament/satellite/SatelliteTicketForPlayerView.h"
#include "view/tournament/satellite/SatelliteTicketView.h"

#include <QDesktopServices>
#include <QUrl>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

// Gathers the text of the visible items with the given object name, in the order collectVisible
// reports them. Callers compare the whole list, so a missing, extra or reordered row fails as
// surely as a wrong caption.
QStringList visibleTexts(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> items;
    collectVisible(root, name, items);
    QStringList out;
    for (QQuickItem* i : items)
        out << i->property("text").toString();
    return out;
}

// The parts of a tournament record that the tests vary; writeTourneys fills in the rest with fixed
// values. Lists are initialised by position, and most fields are integers, so swapping two of
// those would still compile yet change the meaning of every list below. A startTime of 0 stands
// for no start date.
struct Tourney {
    qint32 id, type, game, state, entries;
    double startTime;
    qint32 players;
    const char* name;
};

// Appends one tournament list to a reply: the count first, then each record's fields in a fixed
// order. The order has to match what the client reads, as nothing in the payload names a field. An
// empty list is written as a lone 0, and it still has to be written, because a second list may
// follow.
void writeTourneys(PayloadBuilder& b, const QList<Tourney>& list)
{
    b.i32(qint32(list.size()));
    for (const Tourney& t : list)
        b.i32(7).str("127.0.0.1:1").i32(t.id).i32(t.type).i32(t.game).i32(t.state).i32(t.entries).i32(2).i32(9)
            .i32(0).f64(t.startTime).i32(t.players).str(t.name);
}

// The parts of a ticket kind that differ between cases. The currency and amount are sent even when
// isExchangeable is false, so the "Locked Seat" case shows that the flag, and not a missing
// amount, decides the text.
struct Kind {
    qint32 id;
    bool isExchangeable;
    qint32 currency;
    double amount;
    const char* name;
};

// Builds the server's answer to a request for one ticket kind. The first of the two times is the
// expiry and the second the creation, as the summary checks expect. The tournaments the ticket can
// be used for go before those that award it; swapping the two writeTourneys calls would swap the
// contents of the tabs.
QByteArray kindReply(const Kind& k, const QList<Tourney>& use, const QList<Tourney>& award)
{
    PayloadBuilder b(Move::s_t_viewSatelliteTicketResponse);
    b.i32(k.id).f64(1767225600000.0).f64(1764547200000.0).str("").boolean(k.isExchangeable).i32(k.currency)
        .money(k.amount).str(k.name).str("Entry to the Sunday qualifier");
    writeTourneys(b, use);
    writeTourneys(b, award);
    return b.compressedPayload();
}

// Builds the answer for a ticket held by a player: first the ticket itself, then the full
// description of its kind. That is why kindID is written twice. The time of use is 0 unless isUsed
// is set, and isUsed is independent of isExchangeable, so a used ticket of an exchangeable kind
// can be sent.
QByteArray playerTicketReply(qint32 ticketID, qint32 kindID, bool isUsed, bool isExchangeable)
{
    PayloadBuilder b(Move::s_t_viewPlayersSatelliteTicketResponse);
    b.i32(ticketID).i32(kindID).i32(77).boolean(isUsed).f64(1764633600000.0).f64(isUsed ? 1766448000000.0 : 0)
        .str("").i32(1).i32(-1);
    b.i32(kindID).i32(1).i32(-1).f64(1767225600000.0).f64(1764547200000.0).str("").str("").str("Gold Rush Seat")
        .str("A seat in the Gold Rush final").boolean(isExchangeable).i32(GameConstants::GOLD).money(25);
    writeTourneys(b, { { 501, 0, 19, 0, 48, 1767000000000.0, 0, "Gold Rush Final" } });
    writeTourneys(b, {});
    return b.compressedPayload();
}

// Records the tournament lobby events raised.
struct ViewEvents : TournamentViewEvents {
    // Turns each event into one line of text, so a test can compare all its fields at once.
    // QString::arg fills the lowest-numbered marker left and reads %10 as ten, not as %1 followed
    // by a 0. The address and name go in through one call, so a percent sign in the address can't
    // be taken for the marker of the name.
    ViewEvents()
        : TournamentViewEvents([](const QString& e, const T_ViewTournamentViewResponse& r) {
            return QStringLiteral("%1 room=%2/%3 id=%4 game=%5 type=%6 state=%7 ip=%8 name=%9 focus=%10")
                .arg(e)
                .arg(r.roomTypeID)
                .arg(r.roomID)
                .arg(r.tournamentID)
                .arg(r.gameTypeID)
                .arg(r.tournamentTypeID)
                .arg(r.tournamentState)
                .arg(r.IP_Port, r.tournamentName)
                .arg(r.isFocusWindow ? "true" : "false");
        })
    {
    }
};

// Takes the addresses handed to the browser.
class UrlSink : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened; tests clear it between steps.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name "open" given to setUrlHandler, so it has to stay a
    // slot with a single QUrl parameter, and the class needs Q_OBJECT and the moc include at the
    // end.
    void open(const QUrl& url) { opened << url; }
};

// Adds nothing to the base fixture but the suite name. GoogleTest builds a fresh fixture object
// for each test.
class SatelliteTickets : public ScreensTest {};

} // namespace

TEST_F(SatelliteTickets, KindScreenFillsItsSummaryAndListsFromTheReply)
{
    const QString gold = GameConstants::getCurrencyIDString(GameConstants::GOLD);
    const QString chips = GameConstants::getCurrencyIDString(GameConstants::CHIPS);
    // Each case pairs what the server sends with what the screen should show. The amounts cover
    // number formatting: 12.5 keeps its fraction, while 3000 appears without decimals or grouping.
    struct Case {
        Kind kind;
        bool exchangeable;
        QString exchange;
    } cases[] = {
        { { 7, true, GameConstants::GOLD, 12.5, "Sunday Seat" }, true,
            LocArg(QStringLiteral("TicketExchange"), { QStringLiteral("12.5 ") + gold }) },
        { { 8, true, GameConstants::CHIPS, 3000, "Chip Seat" }, true,
            LocArg(QStringLiteral("TicketExchange"), { QStringLiteral("3000 ") + chips }) },
        { { 9, false, GameConstants::GOLD, 5, "Locked Seat" }, false, Loc(QStringLiteral("TicketNotExchange")) },
    };
    // One tournament for each way the start column is filled: 301 has 6 players and no date, 302
    // has a date and no players, and 303 has neither and must come out blank.
    const QList<Tourney> use = { { 301, 1, 13, 0, 4, 0, 6, "Turbo SNG" }, { 302, 2, 19, 6, 12, 1767000000000.0, 0, "Big Sunday" },
        { 303, 0, 19, 0, 0, 0, 0, "No Start Yet" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        // Drops the frames of the previous case, so the wait for exactly one request below counts
        // this case's request alone.
        server.clearFrames();
        sm->open(SatelliteTicketView::screenConfig(1, -1, c.kind.id));
        auto* v = current<SatelliteTicketView>();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->tag(), QStringLiteral("SatelliteTicketView roomTypeID: 1 roomID: -1 satelliteTicketID: %1").arg(c.kind.id));
        EXPECT_EQ(v->groupName(), ScreenConfigGroupNames::PUBLIC_LOBBY);
        // Checked before any reply is sent: the screen starts in loading, and the tab bar is not
        // installed until there is data to show.
        EXPECT_EQ(v->currentStateVesk(), "loading");
        EXPECT_FALSE(v->footerInstalled());

        ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_t_viewSatelliteTicket).size() == 1; }));
        // The reader goes through the fields in sequence, so the order of these checks is itself
        // the expected wire order.
        WireReader r = fieldsOf(server.messages(Move::c_t_viewSatelliteTicket)[0]);
        EXPECT_EQ(r.readInt(), 77);
        EXPECT_EQ(r.readInt(), c.kind.id);

        server.sendPayload(0, kindReply(c.kind, use, { { 401, 0, 19, 4, 90, 1766000000000.0, 0, "Qualifier" } }));
        // The reply is handled in the event loop, not inside sendPayload, so the state has to be
        // waited for before the fields are read.
        ASSERT_TRUE(waitFor([&] { return v->currentStateVesk() == "summaryGroup"; }));
        EXPECT_EQ(v->ticketName, c.kind.name);
        EXPECT_EQ(v->ticketDescription, "Entry to the Sunday qualifier");
        EXPECT_EQ(v->expiresString, Utils::getLocaleDateString(1767225600000.0));
        EXPECT_EQ(v->dateCreatedString, Utils::getLocaleDateString(1764547200000.0));
        EXPECT_EQ(v->isExchangeable, c.exchangeable);
        EXPECT_EQ(v->exchangeString, c.exchange);
        EXPECT_TRUE(v->footerInstalled());
        EXPECT_EQ(v->selectedTabIndex(), 0);
        QQuickItem* screen = sm->currentScreen();
        EXPECT_EQ(visibleIn(screen, "titleLabel")->property("text").toString(),
            LocArg(QStringLiteral("SatelliteTicketX"), { QString::number(c.kind.id) }));

        // Rows: a sit-and-go starts by players, a multi-table tournament by its date, none at 0.
        const QVariantList rows = v->useRows();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].toMap()["starts"].toString(),
            LocArg(QStringLiteral("StartConditionTypeModel_Type_SIT_N_GO"), { QStringLiteral("6") }));
        EXPECT_EQ(rows[1].toMap()["starts"].toString(), Utils::getLocaleDateString(1767000000000.0));
        EXPECT_EQ(rows[2].toMap()["starts"].toString(), QString());
        EXPECT_EQ(rows[1].toMap()["id"].toString(), "302");
        EXPECT_EQ(rows[1].toMap()["entries"].toString(), "12");
        EXPECT_EQ(rows[1].toMap()["state"].toString(), GameConstants::getTournamentStateString3(6));
        EXPECT_EQ(v->awardRows().size(), 1);
        if (c.kind.id == 7)
            scene.save(QStringLiteral("satellite_ticket_summary"));
        // Closes this kind's screen and lets the scene settle, so the next case starts without it
        // and current() can't pick up a leftover.
        sm->close(v->tag(), v->groupName(), true);
        scene.settle();
    }
}

TEST_F(SatelliteTickets, KindScreenTabsRefreshAndAReplyForAnotherKind)
{
    sm->open(SatelliteTicketView::screenConfig(1, -1, 7));
    auto* v = current<SatelliteTicketView>();
    ASSERT_NE(v, nullptr);
    QQuickItem* screen = sm->currentScreen();
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_t_viewSatelliteTicket).size() == 1; }));
    server.sendPayload(0, kindReply({ 7, true, GameConstants::GOLD, 12.5, "Sunday Seat" },
        { { 301, 1, 13, 0, 4, 0, 6, "Turbo SNG" }, { 302, 2, 19, 6, 12, 1767000000000.0, 0, "Big Sunday" } },
        { { 401, 0, 19, 4, 90, 1766000000000.0, 0, "Qualifier" } }));
    ASSERT_TRUE(waitFor([&] { return v->currentStateVesk() == "summaryGroup"; }));

    // Each tab shows its own group, with its translated caption.
    const struct {
        const char* tab;
        const char* group;
        const char* list;
        int rows;
    } tabs[] = { { "UsesTicket", "useTicketGroup", "useTicketListCmp", 2 },
        { "AwardsTicket", "awardsTicketGroup", "awardsTicketListCmp", 1 }, { "Summary", "summaryGroup", nullptr, 0 } };
    // Summary comes last on purpose: it is the group already on show after loading, so clicking it
    // first would prove nothing. Here it has to bring the screen back from the awards tab.
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        QQuickItem* tab = visibleIn(screen, QStringLiteral("tab_") + t.tab);
        ASSERT_NE(tab, nullptr);
        scene.click(tab);
        EXPECT_EQ(v->currentStateVesk(), t.group);
        EXPECT_NE(visibleIn(screen, t.group), nullptr);
        if (t.list) {
            QQuickItem* list = visibleIn(screen, t.list);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->property("count").toInt(), t.rows);
            // A count of 2 singles out the uses tab, so one picture is saved instead of one per
            // tab.
            if (t.rows == 2)
                scene.save(QStringLiteral("satellite_ticket_uses_tab"));
        }
    }

    // A reply while the tab bar is installed changes only the group; the tab stays.
    scene.click(visibleIn(screen, "tab_AwardsTicket"));
    // Sent straight through the dispatcher, with a default-built response and no server traffic.
    // Index 2 below is the awards tab clicked just before, so group and tab differ here by design.
    LED::dispatch_VIEW_SATELLITE_TICKET(std::make_shared<ViewSatelliteTicketResponse>());
    scene.settle();
    EXPECT_EQ(v->currentStateVesk(), "summaryGroup");
    EXPECT_EQ(v->selectedTabIndex(), 2);

    // Refresh: loading drops the tab bar; another kind's reply ends it on the first tab, data unchanged.
    scene.click(visibleIn(screen, "refreshIcon"));
    EXPECT_EQ(v->currentStateVesk(), "loading");
    EXPECT_FALSE(v->footerInstalled());
    // Frames are not cleared in this test: the request made on opening is the first, and the
    // refresh makes it 2.
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_t_viewSatelliteTicket).size() == 2; }));
    server.sendPayload(0, kindReply({ 99, false, 0, 0, "Other" }, {}, {}));
    ASSERT_TRUE(waitFor([&] { return v->currentStateVesk() == "summaryGroup"; }));
    EXPECT_EQ(v->selectedTabIndex(), 0);
    // The name and the two rows still come from the first reply, so neither the default-built
    // response nor the one for kind 99 has overwritten them.
    EXPECT_EQ(v->ticketName, "Sunday Seat");
    EXPECT_EQ(v->useRows().size(), 2);

    // Opening the same tag again shows the kept screen without a new load.
    sm->open(SatelliteTicketView::screenConfig(1, -1, 7));
    // There is no event to wait for when nothing should happen, so the test gives a stray request
    // time to arrive and then checks that the total is still 2.
    settleFor(30);
    EXPECT_EQ(current<SatelliteTicketView>(), v);
    EXPECT_EQ(server.messages(Move::c_t_viewSatelliteTicket).size(), 2);
}

TEST_F(SatelliteTickets, TappedTournamentOpensTheLobbyOfItsState)
{
    ViewEvents events;
    sm->open(SatelliteTicketView::screenConfig(3, 44, 7));
    auto* v = current<SatelliteTicketView>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_t_viewSatelliteTicket).size() == 1; }));
    QList<Tourney> use;
    // A row's index differs from its state, which catches code that mixes them up: row 0 has state
    // 6 and id 606, row 1 has state 0 and id 600, and row 7 has the unknown state 9.
    for (qint32 state : { 6, 0, 1, 2, 3, 4, 5, 9 })
        use << Tourney{ 600 + state, 2, 19, state, 10, 1767000000000.0, 0, "Cup" };
    server.sendPayload(0, kindReply({ 7, false, 0, 0, "Seat" }, use, {}));
    ASSERT_TRUE(waitFor([&] { return v->useRows().size() == 8; }));

    // Rows 0 to 5 carry states 6, 0, 1, 2, 3 and 4. State 6 opens the announced lobby, 0 the
    // registering one, 1 to 3 share the running one, and 4 opens the completed one. Rows 6 and 7,
    // with states 5 and 9, raise no event and are checked further down.
    const struct {
        int row;
        QString event;
    } cases[] = { { 0, LED::VIEW_TOURNAMENT_ANNOUNCED_VIEW }, { 1, LED::VIEW_TOURNAMENT_REGISTERING_VIEW },
        { 2, LED::VIEW_TOURNAMENT_RUNNING_VIEW }, { 3, LED::VIEW_TOURNAMENT_RUNNING_VIEW },
        { 4, LED::VIEW_TOURNAMENT_RUNNING_VIEW }, { 5, LED::VIEW_TOURNAMENT_COMPLETED_VIEW } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        events.seen.clear();
        v->rowTriggered(0, c.row);
        const qint32 state = use[c.row].state;
        // The event is raised during the call, so no wait is needed. This has to be an ASSERT, as
        // the next check reads the first entry and would go out of bounds on an empty list.
        ASSERT_EQ(events.seen.size(), 1);
        // Room 3/44 is the one the screen was opened with, while the id, state, address and name
        // come from the tapped tournament's record.
        EXPECT_EQ(events.seen[0], QStringLiteral("%1 room=3/44 id=%2 game=19 type=2 state=%3 ip=127.0.0.1:1 name=Cup focus=true")
                                      .arg(c.event)
                                      .arg(600 + state)
                                      .arg(state));
    }

    // A real tap on a row of the list raises it too.
    events.seen.clear();
    // The tab has to be opened first, because collectVisible finds nothing in a list that isn't on
    // show.
    scene.click(visibleIn(sm->currentScreen(), "tab_UsesTicket"));
    QList<QQuickItem*> rows;
    collectVisible(visibleIn(sm->currentScreen(), "useTicketListCmp"), "idLabel", rows);
    ASSERT_FALSE(rows.isEmpty());
    scene.click(rows[0]);
    EXPECT_EQ(events.seen.size(), 1);

    // Cancelled: an alert and no event; an unknown state: nothing at all.
    events.seen.clear();
    v->rowTriggered(0, 6);
    ASSERT_NE(topAlert(), nullptr);
    EXPECT_EQ(topAlert()->property("message").toString(), Loc(QStringLiteral("TournamentCanceled")));
    EXPECT_EQ(topAlert()->property("title").toString(), Loc(QStringLiteral("Cancel")));
    // Clears the cancel alert; otherwise it would still be on top and the check for no alert after
    // the unknown state would fail.
    PopupManager::instance()->removeAllPopUps();
    v->rowTriggered(0, 7);
    EXPECT_EQ(topAlert(), nullptr);
    EXPECT_TRUE(events.seen.isEmpty());

    // No game server: the not-found alert, nothing raised.
    ServerConnectionManager::reset();
    scene.settle();
    v->rowTriggered(0, 1);
    EXPECT_TRUE(events.seen.isEmpty());
    // Searches all open popups, so the check holds whichever of them is on top.
    QStringList messages;
    for (QQuickItem* p : PopupManager::instance()->popUps())
        messages << p->property("message").toString();
    EXPECT_TRUE(messages.contains(Loc(QStringLiteral("t_lobby_viewLobby_tourneyNotFound")))) << messages.join('|').toStdString();
}

TEST_F(SatelliteTickets, PlayerTicketExchangeRoadShowsEachReplyCode)
{
    // The arguments are room type, room, player ticket and kind. The request below sends the two
    // ticket ids ahead of the room fields.
    sm->open(SatelliteTicketForPlayerView::screenConfig(1, -1, 555, 7));
    auto* v = current<SatelliteTicketForPlayerView>();
    ASSERT_NE(v, nullptr);
    QQuickItem* screen = sm->currentScreen();
    EXPECT_EQ(v->tag(), "SatelliteTicketForPlayerView roomTypeID: 1 roomID: -1 playerTicketID: 555 satelliteTicketID: 7");
    ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_t_viewPlayersSatelliteTicket).size() == 1; }));
    {
        WireReader r = fieldsOf(server.messages(Move::c_t_viewPlayersSatelliteTicket)[0]);
        EXPECT_EQ(r.readInt(), 77);
        EXPECT_EQ(r.readInt(), 555);
        EXPECT_EQ(r.readInt(), 7);
        EXPECT_EQ(r.readInt(), 1);
        EXPECT_EQ(r.readInt(), -1);
    }
    // Another player ticket of the same kind: summary shown, nothing taken.
    server.sendPayload(0, playerTicketReply(556, 7, false, true));
    // A reply for ticket 556 ends the loading state, yet the empty name shows that its data was
    // refused: a matching kind is not enough, the player ticket id has to match too.
    ASSERT_TRUE(waitFor([&] { return v->currentStateVesk() == "summaryGroup"; }));
    EXPECT_TRUE(v->ticketName.isEmpty());

    server.sendPayload(0, playerTicketReply(555, 7, false, true));
    // Waits for the name and not the state, since the refused reply has already put the screen in
    // summaryGroup and a wait for that would end at once.
    ASSERT_TRUE(waitFor([&] { return v->ticketName == "Gold Rush Seat"; }));
    EXPECT_TRUE(v->isExchangeable);
    // The reply carried 0 as its time of use, which has to appear as text and not as a formatted
    // date.
    EXPECT_EQ(v->dateUsedString, Loc(QStringLiteral("NotUsedYet")));
    EXPECT_EQ(v->dateCreatedString, Utils::getLocaleDateString(1764633600000.0));
    EXPECT_EQ(visibleIn(screen, "titleLabel")->property("text").toString(),
        LocArg(QStringLiteral("YourSatelliteTicketX"), { QStringLiteral("555") }));
    scene.save(QStringLiteral("satellite_ticket_for_player"));

    // "No" sends nothing and leaves the screen as it was.
    QQuickItem* button = visibleIn(screen, "exchangeButton");
    ASSERT_NE(button, nullptr);
    scene.click(button);
    ASSERT_NE(topAlert(), nullptr);
    EXPECT_EQ(topAlert()->property("message").toString(), Loc(QStringLiteral("ConfirmTicketExchange")));
    scene.save(QStringLiteral("satellite_ticket_exchange_confirm"));
    // Button 1 is "No" and button 0, pressed in the loop below, confirms.
    press(topAlert(), 1);
    settleFor(30);
    EXPECT_TRUE(server.messages(Move::c_t_exchangeSatelliteTicket).isEmpty());
    EXPECT_EQ(v->currentStateVesk(), "summaryGroup");

    // Codes 1 to 6, failures as well as success, show their text and fetch the ticket again. Code
    // 7 is outside that range: its alert has an empty message and the screen goes back to the
    // summary without a reload.
    const struct {
        qint32 code;
        QString text;
        bool reloads;
    } codes[] = {
        { 1, "Error: The player ticket could not be found.", true },
        { 2, "Error: This ticket has already been used.", true },
        { 3, "Error: This ticket could not be found.", true },
        { 4, "Error: This ticket is not exchangeable.", true },
        { 5, "Error: This ticket has expired.", true },
        { 6, "Success! This ticket has been exchanged.", true },
        { 7, "", false },
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        server.clearFrames();
        PopupManager::instance()->removeAllPopUps();
        // Calls the handler instead of clicking the button, because codes 1 to 6 leave the screen
        // in loading: this loop doesn't answer their reloads.
        v->exchangeButton();
        ASSERT_NE(topAlert(), nullptr);
        press(topAlert(), 0);
        EXPECT_EQ(v->currentStateVesk(), "loading");
        ASSERT_TRUE(waitFor([&] { return server.messages(Move::c_t_exchangeSatelliteTicket).size() == 1; }));
        WireReader r = fieldsOf(server.messages(Move::c_t_exchangeSatelliteTicket)[0]);
        EXPECT_EQ(r.readInt(), 77);
        EXPECT_EQ(r.readInt(), 555);
        EXPECT_EQ(r.readInt(), 1);
        EXPECT_EQ(r.readInt(), -1);
        // The request ends after the room fields. Unlike the view request, it carries no kind id.
        EXPECT_EQ(r.remaining(), 0);

        // The second field is the player ticket the answer is for and has to be 555 to be
        // accepted. This reply goes out with payload(), while the ticket replies use
        // compressedPayload().
        server.sendPayload(0, PayloadBuilder(Move::s_t_exchangeSatelliteTicketResponse).i32(c.code).i32(555).payload());
        ASSERT_TRUE(waitFor([&] { return topAlert() != nullptr; }));
        EXPECT_EQ(topAlert()->property("message").toString(), c.text);
        EXPECT_EQ(topAlert()->property("title").toString(), Loc(QStringLiteral("ExchangeTicketResponse")));
        settleFor(30);
        // Frames were cleared at the start of the round, so a view request found here is the
        // reload. Code 6 gives 1 request and loading; code 7 gives 0 and summaryGroup.
        EXPECT_EQ(server.messages(Move::c_t_viewPlayersSatelliteTicket).size(), c.reloads ? 1 : 0);
        EXPECT_EQ(v->currentStateVesk(), c.reloads ? "loading" : "summaryGroup");
        if (c.code == 6)
            scene.save(QStringLiteral("satellite_ticket_exchange_success"));
    }

    // An answer for another ticket: summary, no alert, no reload.
    PopupManager::instance()->removeAllPopUps();
    server.clearFrames();
    // Goes straight to the confirmed step, past the question. The answer uses the success code, so
    // the foreign id 999 is all that separates it from one that would alert and reload.
    v->exchangeConfirmed();
    server.sendPayload(0, PayloadBuilder(Move::s_t_exchangeSatelliteTicketResponse).i32(6).i32(999).payload());
    ASSERT_TRUE(waitFor([&] { return v->currentStateVesk() == "summaryGroup"; }));
    settleFor(30);
    EXPECT_EQ(topAlert(), nullptr);
    EXPECT_TRUE(server.messages(Move::c_t_viewPlayersSatelliteTicket).isEmpty());

    // The reload after a success shows the ticket used.
    server.sendPayload(0, playerTicketReply(555, 7, true, true));
    // The kind in this reply is still marked exchangeable; the flag turns false because the ticket
    // is used. The text then names the use as the reason, not the kind.
    ASSERT_TRUE(waitFor([&] { return !v->isExchangeable; }));
    EXPECT_EQ(v->exchangeString, Loc(QStringLiteral("TicketNotExchangeBeenUsed")));
    EXPECT_EQ(v->dateUsedString, Utils::getLocaleDateString(1766448000000.0));
    EXPECT_EQ(visibleIn(screen, "exchangeButton"), nullptr);
}

TEST_F(SatelliteTickets, RootOpensBothTicketScreensAndThePrizePopupLeadsToAKind)
{
    // The root has to be initialised before the events below are dispatched, since it is what
    // turns them into open screens. It stays alive for the whole test, as the popup's tap depends
    // on it as well.
    VeskBrisel root;
    root.initialize();

    LED::dispatch_VIEW_SATELLITE_TICKET_VIEW(1, -1, 12);
    auto* kind = current<SatelliteTicketView>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->satelliteTicketID(), 12);

    // The four ids all differ, so the tag checked below shows that each one lands in its own
    // place.
    auto held = std::make_shared<SatelliteTicketPlayerWithParentTicketModel>();
    held->id = 81;
    held->satelliteTicketID = 12;
    held->roomTypeID = 2;
    held->roomID = 5;
    LED::dispatch_VIEW_SATELLITE_TICKET_FOR_PLAYER_VIEW(held);
    auto* mine = current<SatelliteTicketForPlayerView>();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->tag(), "SatelliteTicketForPlayerView roomTypeID: 2 roomID: 5 playerTicketID: 81 satelliteTicketID: 12");
    EXPECT_EQ(mine->groupName(), ScreenConfigGroupNames::PUBLIC_LOBBY);

    // The prize-schedule popup: one row per kind; a tap closes it and opens that kind.
    QQuickItem* dialog = SatelliteTicketsForPrizeScheduleDialog::pop({ { 7, 3 }, { 9, 1 } }, 1, -1);
    ASSERT_NE(dialog, nullptr);
    scene.settle();
    EXPECT_EQ(visibleTexts(dialog, "satelliteTicketIDLabel"), QStringList({ "#7", "#9" }));
    EXPECT_EQ(visibleTexts(dialog, "numberAwardedLabel"), QStringList({ "× 3", "× 1" }));
    scene.save(QStringLiteral("satellite_tickets_for_prize_schedule"));
    QList<QQuickItem*> rows;
    collectVisible(dialog, "numberAwardedLabel", rows);
    // The second row's chevron does what the row does.
    scene.click(chevronIn(rows[1]->parentItem()));
    settleFor(20);
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    auto* opened = current<SatelliteTicketView>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->satelliteTicketID(), 9);

    // Its close X raises nothing; an empty schedule gives an empty list.
    QQuickItem* empty = SatelliteTicketsForPrizeScheduleDialog::pop({}, 1, -1);
    ASSERT_NE(empty, nullptr);
    scene.settle();
    EXPECT_TRUE(visibleTexts(empty, "satelliteTicketIDLabel").isEmpty());
    scene.click(Scene::child(empty, "closeIcon"));
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    // The same screen object is still current, so closing the popup opened nothing.
    EXPECT_EQ(current<SatelliteTicketView>(), opened);
}

TEST_F(SatelliteTickets, IconLegendListsEveryKeyAndOpensOnlyWebPages)
{
    UrlSink sink;
    // Routes these schemes to the sink, so an opened address is recorded and not passed to the
    // desktop. The refused schemes are included so that a wrongly opened one would show up too.
    for (const char* scheme : { "http", "https", "file", "javascript", "mailto" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");

    // Builds one legend key. An empty optional stands for a key without a link, which is a
    // different case from a link that is refused.
    auto key = [](qint32 id, const char* name, std::optional<QString> url, bool visible) {
        auto k = std::make_shared<TournamentIconKeyModel>();
        k->id = id;
        k->iconName = name;
        k->iconDesc = QStringLiteral("What %1 means").arg(name);
        k->iconURL = QStringLiteral("http://127.0.0.1:1/missing.png");
        k->url = std::move(url);
        k->isVisible = visible;
        return k;
    };
    // The ids are out of order on purpose: Plain has 6 but comes before Script with 4, and the
    // legend must keep the order given. Hidden has isVisible false and is listed all the same.
    LobbyTournamentFactory::setTournamentIconKeys({ key(1, "Bounty", QStringLiteral("https://example.org/bounty"), true),
        key(2, "Turbo", std::nullopt, true), key(3, "Hidden", QStringLiteral("http://example.org/hidden"), false),
        key(6, "Plain", QStringLiteral("http://127.0.0.1:8080/plain"), true),
        key(4, "Script", QStringLiteral("javascript:alert(1)"), true), key(5, "Local", QStringLiteral("file:///etc/passwd"), true) });

    // The lobby's tournament-types button opens it with the keys held now.
    QQuickItem* dialog = nullptr;
    {
        // The lobby goes away at the end of this block while the dialog is used afterwards, so the
        // popup must not depend on the screen that opened it.
        LobbyScreen lobby;
        lobby.openTourneyTypes();
        dialog = PopupManager::instance()->topPopUp();
    }
    ASSERT_NE(dialog, nullptr);
    scene.settle();
    // A later key list leaves the open legend as it is.
    LobbyTournamentFactory::setTournamentIconKeys({});
    settleFor(50);
    EXPECT_EQ(visibleTexts(dialog, "iconNameLabel"), QStringList({ "Bounty", "Turbo", "Hidden", "Plain", "Script", "Local" }));
    QList<QQuickItem*> buttons;
    collectVisible(dialog, "moreInfoButton", buttons);
    // Turbo has no link, and the links of Hidden, Script and Local are refused, which leaves two
    // of six keys with a button.
    EXPECT_EQ(buttons.size(), 2) << "Bounty and the loopback Plain; not the plain-http Hidden";
    scene.save(QStringLiteral("tournament_icon_legend"));

    ASSERT_FALSE(buttons.isEmpty());
    scene.click(buttons[0]);
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_EQ(sink.opened[0], QUrl("https://example.org/bounty"));

    // The QML item exposes its C++ object through the "logic" property. The cast gives null if
    // that is another type, hence the check before use.
    auto* logic = qobject_cast<TournamentIconTypeDialog*>(dialog->property("logic").value<QObject*>());
    ASSERT_NE(logic, nullptr);
    sink.opened.clear();
    for (const char* bad : { "javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.c", "https://", "", "ftp://example.org/x",
             "http://example.org/hidden" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(logic->openMoreInfo(QString::fromLatin1(bad)));
    }
    EXPECT_TRUE(sink.opened.isEmpty());
    // Plain http only to a loopback test server.
    EXPECT_TRUE(logic->openMoreInfo(QStringLiteral("http://127.0.0.1:8080/rules")));
    EXPECT_EQ(sink.opened.size(), 1);

    // 400 wide as designed, the legend fits the phone's stage and its close X takes it down.
    EXPECT_TRUE(QRectF(0, 0, 360, 640).contains(QRectF(dialog->x(), dialog->y(), dialog->width(), dialog->height())));
    scene.tapCloseOf(dialog);
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    // URL handlers belong to the whole process, so each scheme set above is released before the
    // local sink is destroyed and later tests start without them.
    for (const char* scheme : { "http", "https", "file", "javascript", "mailto" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

#include "satellite_tickets_test.moc"
