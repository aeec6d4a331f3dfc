// The host's agents and a player's room search over loopback against the
// scripted server, through the real screen manager, pop-up manager and root
// handlers: listing, adding and deleting agents, an agent's statistics, assigning
// a member, the held statistics and assignment screens taking the next agent and
// member, then searching a host's rooms from home and asking to join one. Each
// request is checked byte for byte and each screen photographed.
#include "view/RoomRoadFixture.h"
#include "view/PrintQString.h"
#include "support/RoomWire.h"

#include "constants/GameConstants.h"
#include "view/HomeScreen.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Texts.h"
#include "view/privateRoom/PrivateRoomOpeners.h"
#include "view/privateRoom/agents/PRAgentsPlayerAssignmentScreen.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"
#include "view/privateRoom/invitesFromSearch/SearchForPRsLeaguesView.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include <QImage>
#include <QPointer>

using namespace felt;
using namespace felt::test;

namespace {

// The player every request in these tests is sent as: each expected frame below begins its fields
// with this id, so a client greeted as someone else would fail every byte comparison.
constexpr qint32 ME = 7;

// One row of an agent list as a test writes it. Type and room are left out because sendAgents
// stamps the list's own pair on each row.
struct Agent {
    qint32 id;
    const char* name;
    bool deleted;
};

class AgentsRoadTest : public RoomRoadTest {
protected:
    void SetUp() override
    {
        RoomRoadTest::SetUp();
        style.passOverLists = true;
    }
    // Type and room go out twice, once in the header and again in each row, so a list sent for
    // another room is consistently foreign. With type 2, room 57 and agent 11 the payload reads 2,
    // 57, count, then 11, 2, 57, name, deleted flag. The count must match the rows that follow,
    // which is why it is taken from the list itself.
    void sendAgents(qint32 type, qint32 roomID, const QList<Agent>& agents)
    {
        PayloadBuilder p(Move::s_privateRooms_agents_viewAll);
        p.i32(type).i32(roomID).i32(qint32(agents.size()));
        for (const Agent& a : agents)
            p.i32(a.id).i32(type).i32(roomID).str(QString::fromUtf8(a.name)).boolean(a.deleted);
        server.sendPayload(0, p.compressedPayload());
    }
    // The agent id sits in the rows because the header written by sendStats names only type and
    // room. It is the only field of the reply that tells one agent's statistics from another's.
    struct StatsRow {
        qint32 playerID;
        const char* nickname;
        qint32 agentID;
        double rake, net; // gold
    };
    // The room type is fixed at 2, in the header and in each row, since the statistics are tested
    // for one type of room only. The total is passed in rather than summed, so a caller has to
    // keep it in step with its rows.
    void sendStats(qint32 roomID, double rakeTotal, const QList<StatsRow>& rows)
    {
        PayloadBuilder p(Move::s_privateRooms_agents_stats);
        p.i32(2).i32(roomID).money(rakeTotal).i32(qint32(rows.size()));
        for (const StatsRow& r : rows)
            p.i32(2).i32(roomID).i32(r.playerID).str(QString::fromUtf8(r.nickname)).i32(r.agentID).money(r.rake).money(r.net);
        server.sendPayload(0, p.compressedPayload());
    }
    // Echoes the four ids of the request and ends with the outcome. Changing a single argument
    // therefore gives an answer to a different assignment, which the tests use to check what the
    // screen ignores.
    void sendAssigned(qint32 type, qint32 roomID, qint32 agentID, qint32 member, bool ok)
    {
        server.sendPayload(0, PayloadBuilder(Move::s_privateRooms_agents_assignAgentToPlayer)
                                  .i32(type).i32(roomID).i32(agentID).i32(member).boolean(ok).payload());
    }
    QString labelText(QQuickItem* row, const char* name) const
    {
        QQuickItem* l = row ? row->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
        return l ? l->property("text").toString() : QStringLiteral("<none>");
    }
};

// The screens stay held by the manager while others are opened over them, so the pointers agents,
// stats and assign are kept for the whole test and compared with the current screen later. Request
// counts also build up from one step to the next, so inserting or moving a step changes the
// numbers expected further down.
TEST_F(AgentsRoadTest, HostListsAgentsReadsStatisticsAndAssignsMembersWhileScreensAreHeld)
{
    // The host's lobby; its Host tab opens the room's agents.
    WireRoom room;
    // This type and id return in the screen tags and in each request of the test; a reply has to
    // carry both to count as this room's.
    room.roomTypeID = 2;
    room.roomID = 57;
    room.roomName = QStringLiteral("Thursday Club");
    room.ipPort = server.addressKey();
    server.sendPayload(0, viewLobbyPayload(room, GameConstants::ROOM_ROLE_HOST, 6, 2500));
    ASSERT_TRUE(waitFor([&] { return current<PRLobbyScreen>() != nullptr; }));
    tap(QStringLiteral("tab_Host"));
    // Drops the frames sent while the lobby opened, so that the counts below start from the tap on
    // the agents button.
    server.clearFrames();
    tap(QStringLiteral("agentsButton"));
    auto* agents = current<PRAgentsScreen>();
    ASSERT_TRUE(agents);
    EXPECT_EQ(sm->currentTag(), "AgentScreen: roomTypeID: 2 roomID:57");
    EXPECT_TRUE(agents->isHostOptionsVisible());
    EXPECT_EQ(last(Move::c_privateRooms_agents_viewAll), expected(Move::c_privateRooms_agents_viewAll, { ME, 2, 57 }));
    EXPECT_EQ(agents->currentStateVesk(), "loading");

    // Lists of another room, or of the same id under another type, are not this room's.
    sendAgents(2, 58, { { 1, "Elsewhere", false } });
    sendAgents(3, 57, { { 2, "League agent", false } });
    // The foreign lists hold one row each and this one three, so only this list, replacing and not
    // adding, gives a size of 3; adding all of them would give 5. Replies arrive in the order
    // sent, so the foreign ones have been dealt with by then. The first name carries markup to
    // show that it stays plain text, and the third agent is deleted to show the grey row.
    sendAgents(2, 57, { { 11, "North <b>Crew</b>", false }, { 12, "Late Regulars", false }, { 13, "Old Crew", true } });
    ASSERT_TRUE(waitFor([&] { return agents->agents().size() == 3; }));
    EXPECT_EQ(agents->currentStateVesk(), "loaded");
    QQuickItem* row0 = visibleNamed("agentRow0");
    QQuickItem* row2 = visibleNamed("agentRow2");
    ASSERT_TRUE(row0 && row2);
    EXPECT_EQ(labelText(row0, "agentIDLabel"), "11");
    EXPECT_EQ(labelText(row0, "agentNameLabel"), "North <b>Crew</b>");
    EXPECT_TRUE(visibleNamed("deleteButton", row0));
    // A deleted agent: grey, and no delete icon.
    EXPECT_FALSE(visibleNamed("deleteButton", row2));
    EXPECT_EQ(row2->findChild<QQuickItem*>("agentNameLabel")->property("color").value<QColor>(), QColor(0x999999));
    shoot(QStringLiteral("agents_list"));

    // Add: an empty name sends nothing and keeps the dialog; a name goes out as typed.
    tap(QStringLiteral("addAgentButton"));
    // The dialog is remembered so that the check after OK can tell that the same one is still
    // open, not a new one in its place.
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(dialog);
    answerTopPopup(Texts::loc("OK"));
    EXPECT_EQ(count(Move::c_privateRooms_agents_add), 0);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), dialog);
    // Leading and trailing spaces and an ampersand: the comparison fails if the name is trimmed or
    // escaped on its way to the server.
    const QString name = QStringLiteral("  Crew & Co ");
    dialog->findChild<QQuickItem*>("agentNameInput")->setProperty("text", name);
    shoot(QStringLiteral("agents_add"));
    answerTopPopup(Texts::loc("OK"));
    EXPECT_EQ(last(Move::c_privateRooms_agents_add), expected(Move::c_privateRooms_agents_add, { ME, 2, 57 }, name));
    // The dialog has to be gone before the button is tapped again, or the next check for an open
    // pop-up could be met by the old one.
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() == nullptr; }));
    // The name field takes the keys typed as the dialog opens, and Enter adds.
    tap(QStringLiteral("addAgentButton"));
    ASSERT_TRUE(PopupManager::instance()->topPopUp());
    // The keys go to the window without a click on the field first, so the name arrives only if
    // the dialog gave its input the focus.
    for (char ch : { 'N', 'e', 'd' })
        QTest::keyClick(scene.window, ch);
    QTest::keyClick(scene.window, Qt::Key_Return);
    // The second add since the frames were cleared; the try with an empty name did not count.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_agents_add) == 2; }));
    EXPECT_EQ(last(Move::c_privateRooms_agents_add), expected(Move::c_privateRooms_agents_add, { ME, 2, 57 }, QStringLiteral("Ned")));
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->topPopUp() == nullptr; }));

    // Delete asks first; No sends nothing, Yes deletes that row's agent.
    tap(QStringLiteral("deleteButton"), row0);
    answerTopPopup(Texts::loc("No"));
    EXPECT_EQ(count(Move::c_privateRooms_agents_delete), 0);
    tap(QStringLiteral("deleteButton"), row0);
    answerTopPopup(Texts::loc("Yes"));
    // The last field is the id of the agent in row 0, 11, and not its position in the list.
    EXPECT_EQ(last(Move::c_privateRooms_agents_delete), expected(Move::c_privateRooms_agents_delete, { ME, 2, 57, 11 }));

    // A row opens its agent's statistics.
    tap(QStringLiteral("agentRow0"));
    auto* stats = current<PRAgentsStatsScreen>();
    ASSERT_TRUE(stats);
    EXPECT_EQ(sm->currentTag(), "PRAgentsStatsScreen roomTypeID: 2 roomID: 57");
    EXPECT_EQ(stats->title(), LocArg("AgentsStatsX", { "North <b>Crew</b>" }));
    EXPECT_EQ(last(Move::c_privateRooms_agents_stats), expected(Move::c_privateRooms_agents_stats, { ME, 2, 57, 11 }));
    sendStats(58, 1, { { 1, "Other room", 11, 1, 1 } });
    // The total is the sum of the rake column: 1234.5 + 274 + 0 = 1508.5. The net column has a
    // negative, a zero and a smallest positive value, one for each colour checked below. The reply
    // for room 58 went first with a single row, so waiting for three rows cannot be met by it.
    sendStats(57, 1508.5, { { 900, "Marta", 11, 1234.5, -64.5 }, { 901, "Jonas", 11, 274, 0 }, { 902, "Ana", 11, 0, 0.01 } });
    ASSERT_TRUE(waitFor([&] { return stats->rowCount() == 3; }));
    EXPECT_EQ(stats->currentStateVesk(), "loaded");
    EXPECT_DOUBLE_EQ(stats->rakeTotal(), 1508.5);
    QQuickItem* s0 = visibleNamed("statsRow0");
    ASSERT_TRUE(s0);
    EXPECT_EQ(labelText(s0, "nicknameLabel"), "Marta");
    // Amounts are grouped by thousands and get two decimals when there is a fraction; a whole
    // amount such as the 274 of the second row is shown without any.
    EXPECT_EQ(labelText(s0, "rakeLabel"), "1,234.50");
    EXPECT_EQ(labelText(s0, "lottoLabel"), "-64.50");
    // Dereferences the row and its label unchecked, so it may be called only once the rows are on
    // screen.
    const auto lottoColor = [&](const char* row) {
        return visibleNamed(row)->findChild<QQuickItem*>("lottoLabel")->property("color").value<QColor>();
    };
    // The colour follows the sign: -64.5 is red, exactly 0 is the neutral light grey, and even
    // 0.01 is already green.
    EXPECT_EQ(lottoColor("statsRow0"), QColor(0xD50000));
    EXPECT_EQ(lottoColor("statsRow1"), QColor(0xEEEEEE));
    EXPECT_EQ(lottoColor("statsRow2"), QColor(0x2EB463));
    EXPECT_EQ(labelText(visibleNamed("statsRow1"), "rakeLabel"), "274");
    shoot(QStringLiteral("agents_stats"));

    // The host's member row opens the assignment for member 900 (the statistics stay held).
    sm->open(PRAgentsPlayerAssignmentScreen::screenConfig(2, 57, 900));
    settleFor(50);
    auto* assign = current<PRAgentsPlayerAssignmentScreen>();
    ASSERT_TRUE(assign);
    EXPECT_EQ(sm->currentTag(), "PRAgentsPlayerAssignmentScreen: roomTypeID: 2 roomID:57");
    // The second list query since the frames were cleared; the agents screen sent the first. The
    // assignment screen asks for itself and does not borrow the list already loaded.
    EXPECT_EQ(last(Move::c_privateRooms_agents_viewAll, 2), expected(Move::c_privateRooms_agents_viewAll, { ME, 2, 57 }));
    // Agent 11 is now deleted and the list is down to two rows, so one reply serves both to check
    // the disabled button here and to show, by 3 becoming 2, that the agents screen took it as
    // well.
    sendAgents(2, 57, { { 11, "North <b>Crew</b>", true }, { 12, "Late Regulars", false } });
    ASSERT_TRUE(waitFor([&] { return assign->currentStateVesk() == "loaded" && assign->agents().size() == 2; }));
    // The agents screen behind took the same list.
    EXPECT_EQ(agents->agents().size(), 2);
    QQuickItem* deletedButton = visibleNamed("assignRow0")->findChild<QQuickItem*>("addAgent");
    EXPECT_FALSE(deletedButton->isEnabled());
    shoot(QStringLiteral("agents_assignment"));
    tap(QStringLiteral("addAgent"), visibleNamed("assignRow1"));
    // Agent 12 comes from the tapped row and member 900 from the screen's configuration.
    EXPECT_EQ(last(Move::c_privateRooms_agents_assignAgentToPlayer),
        expected(Move::c_privateRooms_agents_assignAgentToPlayer, { ME, 2, 57, 12, 900 }));
    EXPECT_EQ(assign->currentStateVesk(), "loading");
    // Another member's, agent's or room's success is not this assignment's answer.
    sendAssigned(2, 57, 12, 901, true);
    sendAssigned(2, 57, 11, 900, true);
    sendAssigned(2, 58, 12, 900, true);
    // Nothing visible is expected, so there is no condition to wait for; the pause gives the
    // answers time to arrive before the state is checked.
    settleFor(80);
    EXPECT_EQ(current<PRAgentsPlayerAssignmentScreen>(), assign);
    EXPECT_EQ(assign->currentStateVesk(), "loading");

    // Back to the agents (held as they were, without a query), and the other agent's statistics:
    // the held statistics screen shows that agent.
    const int listQueries = count(Move::c_privateRooms_agents_viewAll);
    sm->open(PRAgentsScreen::screenConfig(2, 57, QStringLiteral("Thursday Club"), 0));
    settleFor(40);
    EXPECT_EQ(current<PRAgentsScreen>(), agents);
    EXPECT_EQ(count(Move::c_privateRooms_agents_viewAll), listQueries);
    tap(QStringLiteral("agentRow1"));
    // The same object as before, now on agent 12: the rows of agent 11 must not pass for the new
    // agent's, hence the return to loading and the fresh query.
    EXPECT_EQ(current<PRAgentsStatsScreen>(), stats);
    EXPECT_EQ(stats->agentID(), 12);
    EXPECT_EQ(stats->title(), LocArg("AgentsStatsX", { "Late Regulars" }));
    EXPECT_EQ(stats->currentStateVesk(), "loading");
    EXPECT_EQ(last(Move::c_privateRooms_agents_stats, 2), expected(Move::c_privateRooms_agents_stats, { ME, 2, 57, 12 }));
    // A late reply about the first agent is not shown as the second's.
    sendStats(57, 1508.5, { { 900, "Marta", 11, 1234.5, -64.5 } });
    settleFor(80);
    EXPECT_EQ(stats->currentStateVesk(), "loading");
    sendStats(57, 305.75, { { 903, "Priya", 12, 305.75, 42 } });
    ASSERT_TRUE(waitFor([&] { return stats->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(stats->rowCount(), 1);
    EXPECT_EQ(labelText(visibleNamed("statsRow0"), "nicknameLabel"), "Priya");
    shoot(QStringLiteral("agents_stats_second"));

    // Another member's assignment: the held screen assigns that member now.
    sm->open(PRAgentsPlayerAssignmentScreen::screenConfig(2, 57, 901));
    settleFor(40);
    EXPECT_EQ(current<PRAgentsPlayerAssignmentScreen>(), assign);
    EXPECT_EQ(assign->assignPlayerID(), 901);
    // The first member's answer comes late: it neither closes nor releases this screen.
    sendAssigned(2, 57, 12, 900, true);
    sendAgents(2, 57, { { 11, "North <b>Crew</b>", true }, { 12, "Late Regulars", false } });
    ASSERT_TRUE(waitFor([&] { return assign->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(current<PRAgentsPlayerAssignmentScreen>(), assign);
    tap(QStringLiteral("addAgent"), visibleNamed("assignRow1"));
    EXPECT_EQ(last(Move::c_privateRooms_agents_assignAgentToPlayer, 2),
        expected(Move::c_privateRooms_agents_assignAgentToPlayer, { ME, 2, 57, 12, 901 }));
    // A refusal returns to the list; a second try succeeds and closes the screen.
    sendAssigned(2, 57, 12, 901, false);
    ASSERT_TRUE(waitFor([&] { return assign->currentStateVesk() == "loaded"; }));
    tap(QStringLiteral("addAgent"), visibleNamed("assignRow1"));
    // The third request has the same bytes as the second, so only the count can tell that it went
    // out: one for member 900 and two for 901.
    ASSERT_TRUE(waitFor([&] { return count(Move::c_privateRooms_agents_assignAgentToPlayer) == 3; }));
    sendAssigned(2, 57, 12, 901, true);
    ASSERT_TRUE(waitFor([&] { return current<PRAgentsPlayerAssignmentScreen>() == nullptr; }));
    // Not being current is not enough, since held screens stay in the manager behind others; after
    // success the screen has to be gone from the list altogether.
    for (const auto& c : sm->screens())
        EXPECT_NE(c->tag, "PRAgentsPlayerAssignmentScreen: roomTypeID: 2 roomID:57");
}

TEST_F(AgentsRoadTest, ASubHostSeesTheAgentsWithoutAddOrDelete)
{
    // Opened directly with the role in the configuration, so the missing host options follow from
    // the role and not from the way through the lobby.
    sm->open(PRAgentsScreen::screenConfig(2, 57, QStringLiteral("Thursday Club"), GameConstants::ROOM_ROLE_SUB_HOST));
    settleFor(50);
    auto* agents = current<PRAgentsScreen>();
    ASSERT_TRUE(agents);
    EXPECT_FALSE(agents->isHostOptionsVisible());
    sendAgents(2, 57, { { 11, "North", false } });
    ASSERT_TRUE(waitFor([&] { return agents->agents().size() == 1; }));
    EXPECT_FALSE(visibleNamed("addAgentButton"));
    EXPECT_FALSE(visibleNamed("deleteButton"));
    // Calls the handler although its button is hidden: the handler itself has to refuse, without
    // relying on the view. The agent at index 0 exists, so an empty list is not the reason that no
    // question appears.
    agents->deleteButton_triggeredHandler(0);
    settleFor(30);
    EXPECT_EQ(PopupManager::instance()->topPopUp(), nullptr);
    shoot(QStringLiteral("agents_subhost"));
}

TEST_F(AgentsRoadTest, APlayerSearchesAHostsRoomsFromHomeAndAsksToJoin)
{
    sm->open(HomeScreen::screenConfig());
    settleFor(50);
    tap(QStringLiteral("findHomeGame"));
    auto* search = current<SearchForPRsLeaguesView>();
    ASSERT_TRUE(search);
    EXPECT_EQ(sm->currentTag(), "SearchForPRsLeaguesView");
    EXPECT_EQ(sm->screens().last()->groupName, "HOME");
    // Discards what opening home and the search has sent, so that a count of zero after the empty
    // search means just that.
    server.clearFrames();

    // An empty nickname marks the field and sends nothing.
    tap(QStringLiteral("findHomeGameButton"));
    QQuickItem* input = visibleNamed("nicknameInput");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->property("errorString").toString(), Loc("FieldsRequired"));
    EXPECT_EQ(count(Move::c_privateroom_isSearch_getList), 0);
    shoot(QStringLiteral("search_required"));

    // The nickname goes out as typed.
    const QString nickname = QStringLiteral(" marta ");
    input->setProperty("text", nickname);
    tap(QStringLiteral("findHomeGameButton"));
    EXPECT_EQ(search->currentStateVesk(), "loading");
    EXPECT_EQ(last(Move::c_privateroom_isSearch_getList), expected(Move::c_privateroom_isSearch_getList, { ME }, nickname));
    {
        PayloadBuilder p(Move::s_privateroom_isSearch_getList);
        // The reply opens with the nickname in the server's own spelling, then the number of
        // rooms. The screen is checked below to show this "Marta" and not the typed " marta ".
        p.str(QStringLiteral("Marta")).i32(2);
        WireRoom a;
        a.roomTypeID = 2;
        a.roomID = 41;
        a.roomName = QStringLiteral("Marta's <i>Monday</i> Game");
        a.ipPort = server.addressKey();
        // Copied from the first room and then given its own type, id and name; type 3 makes it the
        // league that the second pop-up is about.
        WireRoom b = a;
        b.roomTypeID = 3;
        b.roomID = 1234567;
        b.roomName = QStringLiteral("Spring League");
        writeRoom(p, a);
        writeRoom(p, b);
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return search->currentStateVesk() == "loaded" && search->rowCount() == 2; }));
    EXPECT_EQ(search->searchHostNickname(), "Marta");
    EXPECT_FALSE(search->isNoRecords());
    // An id is shown as plain digits, without the thousands separators that amounts get.
    EXPECT_EQ(labelText(visibleNamed("roomRow1"), "idLabel"), "1234567");
    EXPECT_EQ(labelText(visibleNamed("roomRow0"), "roomNameLabel"), "Marta's <i>Monday</i> Game");
    shoot(QStringLiteral("search_results"));

    // The room's popup asks the server; only answers about its room count, whatever their type.
    tap(QStringLiteral("roomRow0"));
    QQuickItem* popup = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(popup);
    // The pop-up is a view item; its state and messages live in the object behind its "logic"
    // property, so the checks go there.
    auto* ask = qobject_cast<InviteFromSearchViewDialog*>(popup->property("logic").value<QObject*>());
    ASSERT_TRUE(ask);
    EXPECT_EQ(last(Move::c_privateroom_searchInvite_queryDialog),
        expected(Move::c_privateroom_searchInvite_queryDialog, { ME, 2, 41 }));
    EXPECT_EQ(ask->currentStateVesk(), "loading");
    // Id 42 is not the room asked about, so the dialog has to keep loading; the next answer has id
    // 41 and is taken although it says type 3.
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_queryDialog_success).i32(2).i32(42).payload());
    settleFor(60);
    EXPECT_EQ(ask->currentStateVesk(), "loading");
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_queryDialog_success).i32(3).i32(41).payload());
    ASSERT_TRUE(waitFor([&] { return ask->currentStateVesk() == "querySuccess"; }));
    EXPECT_EQ(ask->responseMessage(), Loc("SendHostRequestToJoinMessage"));
    shoot(QStringLiteral("search_ask"));
    tap(QStringLiteral("askToJoinButton"), popup);
    // The request carries the room's own type 2, not the 3 that came with the answer.
    EXPECT_EQ(last(Move::c_privateroom_searchInvite_askToJoin),
        expected(Move::c_privateroom_searchInvite_askToJoin, { ME, 2, 41 }));
    EXPECT_EQ(ask->currentStateVesk(), "loading");
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_askToJoin_success).i32(2).i32(41).payload());
    ASSERT_TRUE(waitFor([&] { return ask->currentStateVesk() == "askToJoinSuccess"; }));
    EXPECT_EQ(ask->responseMessage(), Loc("SuccessRequestMade"));
    EXPECT_EQ(PopupManager::instance()->topPopUp(), popup); // it stays open
    shoot(QStringLiteral("search_asked"));
    // The guarded pointer turns null when the item is destroyed, so the wait below covers real
    // destruction and not only hiding. The raw pointer must not be used after that until it is
    // assigned again.
    QPointer<QQuickItem> shown(popup);
    scene.click(popup->property("closeIcon").value<QQuickItem*>());
    settleFor(30);
    ASSERT_TRUE(waitFor([&] { return !shown; }));

    // The league: short of gold, then an open request that the player withdraws.
    tap(QStringLiteral("roomRow1"));
    popup = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(popup);
    ask = qobject_cast<InviteFromSearchViewDialog*>(popup->property("logic").value<QObject*>());
    EXPECT_TRUE(ask->isLeague());
    EXPECT_EQ(last(Move::c_privateroom_searchInvite_queryDialog, 2),
        expected(Move::c_privateroom_searchInvite_queryDialog, { ME, 3, 1234567 }));
    // The amounts are in hundredths and the message names them in the opposite order: 150000
    // becomes the second argument, "1,500", and 123450 the first, "1,234.50".
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_queryDialog_error_insufficientGold)
                              .i32(3).i32(1234567).f64(150000).f64(123450).payload());
    ASSERT_TRUE(waitFor([&] { return ask->currentStateVesk() == "error__insufficientGold"; }));
    EXPECT_EQ(ask->responseMessage(), LocArg("GoldInsufficient_JoinPrivateRoomLeague", { "1,234.50", "1,500" }));
    shoot(QStringLiteral("search_short_of_gold"));
    // Sent to the open dialog without a new query: a later answer about the same room replaces the
    // state and message of the one before.
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_searchInvite_queryDialog_error_alreadyJoined)
                              .i32(3).i32(1234567).payload());
    ASSERT_TRUE(waitFor([&] { return ask->currentStateVesk() == "error__alreadyJoined"; }));
    EXPECT_EQ(ask->responseMessage(), Loc("pr____alreadyMember_League"));
    {
        PayloadBuilder p(Move::s_privateroom_searchInvite_queryDialog_error_unansweredInvite);
        // The 555 is the id of the open request; the dialog has to keep it, as the cancel message
        // below sends it back after type and room.
        p.i32(3).i32(1234567).i32(555).i32(3).i32(1234567).i32(ME).f64(1.7e12).f64(0).f64(0).f64(0).str("alice");
        server.sendPayload(0, p.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return ask->currentStateVesk() == "error__unansweredInvite"; }));
    EXPECT_EQ(ask->responseMessage(), Loc("CancelUnansweredInviteMessage"));
    // Set before the tap because the pop-up closes on cancelling without waiting for an answer;
    // none is sent here.
    shown = popup;
    tap(QStringLiteral("cancelInviteButton"), popup);
    EXPECT_EQ(last(Move::c_privateroom_searchInvite_cancelInvite),
        expected(Move::c_privateroom_searchInvite_cancelInvite, { ME, 3, 1234567, 555 }));
    ASSERT_TRUE(waitFor([&] { return !shown; }));

    // The back key closes the popup first and leaves the search open.
    tap(QStringLiteral("roomRow0"));
    shown = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(shown);
    // The key must be used up by the pop-up: if it went on to the screen manager as well, the
    // search would no longer be current.
    QTest::keyClick(scene.window, Qt::Key_Back);
    ASSERT_TRUE(waitFor([&] { return !shown; }));
    settleFor(30);
    EXPECT_EQ(sm->currentTag(), "SearchForPRsLeaguesView");
    EXPECT_EQ(PopupManager::instance()->topModalPopUp(), nullptr);

    // A search that finds nothing shows the notice; the next search hides it before it is sent.
    server.sendPayload(0, PayloadBuilder(Move::s_privateroom_isSearch_getList).str("Nobody").i32(0).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return search->isNoRecords(); }));
    EXPECT_TRUE(visibleNamed("noRecords"));
    shoot(QStringLiteral("search_none"));
    tap(QStringLiteral("findHomeGameButton"));
    // Checked straight after the tap, without waiting, because the notice has to go at once and
    // not when a reply comes.
    EXPECT_FALSE(search->isNoRecords());
    // Two searches in all: the one for " marta " and this one, as the empty try sent nothing.
    EXPECT_TRUE(waitFor([&] { return count(Move::c_privateroom_isSearch_getList) == 2; }));
}

} // namespace
