// The registration and re-entry dialogs: their looks, and the whole road over
// loopback from the server's query reply to the frames the dialogs send and the
// server's answer to them.
#include "support/LoopbackClient.h"
#include "view/RoadHelpers.h"
#include "view/ViewHarness.h"

#include "Loc.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_RegisterUnregisterResponse.h"
#include "models/EntranceTypeModel.h"
#include "models/JoinedTournaments.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "support/ScriptedGameServer.h"
#include "view/dialog/LobbyDialog.h"
#include "view/dialog/tournament/RegisterUnregisterDialog.h"
#include "view/dialog/tournament/ReentryDialog.h"
#include "view/dialog/tournament/ReentryPlayerBustedOutDialog.h"
#include "view/dialog/tournament/SelectRegisterUnregisterDialog.h"
#include "view/dialog/tournament/TourneyEntryRoutes.h"
#include "view/helpers/PopupManager.h"
#include "view/lobby/sng/SNGLongPressDialog.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace felt::test {
namespace {

// The three ids differ from one another, so a frame or reply with two of them swapped fails a byte
// comparison or reaches no listener. The order is not the same in each message: query replies
// carry the tournament before the game, while the bust-out notice carries the game first.
constexpr qint32 PLAYER = 7, GAME = 19, TOURNEY = 4401;

// Entrance options on the wire: a buy-in, a satellite ticket, a freeroll.
PayloadBuilder& buyin(PayloadBuilder& b, qint32 row, double buyIn, double fee)
{
    // Each of these helpers appends to the builder it is given and returns that same builder, so
    // an option can be written in the middle of a message and chained straight into payload().
    return b.i32(EntranceTypeModel::Type_BUYIN_FEE).i32(row).i32(0).money(buyIn).money(fee).money(0).i32(1).i32(-1)
        .money(0);
}
PayloadBuilder& ticket(PayloadBuilder& b, qint32 row, qint32 ticketID)
{
    // The layout depends on the kind: a ticket has one money value where a buy-in has four, and
    // puts its ticket id where the buy-in has 0. A reader has to know the kind from the first
    // integer before it can tell where the option ends.
    return b.i32(EntranceTypeModel::Type_SATELLITE).i32(row).i32(ticketID).money(0).i32(1).i32(-1);
}
PayloadBuilder& freeroll(PayloadBuilder& b, qint32 row)
{
    return b.i32(EntranceTypeModel::Type_FREEROLL).i32(row).money(0).i32(1).i32(-1);
}

// One option of a scripted reply. The row is what ties an option to the entries held with it;
// allowed may be left out of the braces and is then true.
struct Option {
    enum Kind { Buyin, Ticket, Freeroll, Unknown } kind;
    qint32 row;
    bool allowed = true;
};
// One entry the player already holds, named by the type and row of the option it was made with.
// queryReply() supplies its id.
struct Entry {
    qint32 typeID, rowID;
};

// The reply to a register or unregister query.
QByteArray queryReply(qint32 id, const QList<Option>& options, qint32 numEntriesAllowed, const QList<Entry>& entries)
{
    // Field order matters here: tournament, game, option count, all the options, then all the
    // allowed flags, and only then the name, the entries allowed and the entries held.
    PayloadBuilder b(id);
    b.i32(TOURNEY).i32(GAME).i32(qint32(options.size()));
    for (const Option& o : options) {
        switch (o.kind) {
        case Option::Buyin: buyin(b, o.row, 10, 1); break;
        case Option::Ticket: ticket(b, o.row, 55); break;
        case Option::Freeroll: freeroll(b, o.row); break;
        // Only the kind and the row are written, with no body after them, followed at once by
        // whatever comes next in the reply.
        case Option::Unknown: b.i32(9).i32(o.row); break;
        }
    }
    // The flags need a second pass because they follow the last option as a block, in option
    // order, rather than sitting beside each option.
    for (const Option& o : options)
        b.boolean(o.allowed);
    b.str("Sunday Million").i32(numEntriesAllowed).i32(qint32(entries.size()));
    // Entry ids are made up by position: the first entry gets 900, the second 901.
    for (qsizetype i = 0; i < entries.size(); ++i)
        b.i32(900 + qint32(i)).i32(entries[i].typeID).i32(entries[i].rowID);
    return b.payload();
}

// Builds the frame expected from the client: the id and then 32-bit integers only. Tests compare
// whole payloads, so a missing, extra or reordered field fails as surely as a wrong value.
QByteArray frame(qint32 id, const QList<qint32>& fields)
{
    PayloadBuilder b(id);
    for (qint32 f : fields)
        b.i32(f);
    return b.payload();
}

// Plays the root: the dialogs open from the bus and server texts pop up.
struct Root : EventListener {
    Root()
    {
        TourneyEntryRoutes::bindOn(*this);
        bindTyped<QString>(LobbyEventDispatcher::LOBBY_DIALOG, [](const QString& text) { LobbyDialog::pop(text); });
        LobbyEventDispatcher::addListener(this);
        tables = LobbyEventDispatcher::addGameSpecificListener(this, -1, -1, -1);
    }
    // The dispatcher is reached through static calls and outlives each test, and it was handed a
    // raw this. Both registrations are undone here, which is why the record is kept as a member.
    ~Root() override
    {
        LobbyEventDispatcher::removeListener(this);
        LobbyEventDispatcher::removeGameSpecificListener(tables);
    }
    std::shared_ptr<GameSpecificListener> tables;
};

// Hears the per-tournament registration result as a lobby screen would.
struct TourneyScreen : EventListener {
    // Results are appended rather than overwritten, so a test can check the value and also that
    // exactly one result arrived.
    TourneyScreen()
    {
        bindTyped<std::shared_ptr<T_RegisterUnregisterResponse>>(LobbyEventDispatcher::T_REGISTER_UNREGISTER,
            [this](const std::shared_ptr<T_RegisterUnregisterResponse>& r) { joined.append(r->isPlayerJoined); });
        // Registered for this game and tournament, as opposed to Root, which passes -1 for all
        // three ids.
        record = LobbyEventDispatcher::addGameSpecificListener(this, GAME, TOURNEY, -1);
    }
    ~TourneyScreen() override { LobbyEventDispatcher::removeGameSpecificListener(record); }
    std::shared_ptr<GameSpecificListener> record;
    QList<bool> joined;
};

// Root is a member, so it is already listening before SetUp() connects. Members are destroyed in
// reverse order, so it also stops listening before the server and the scene go away.
class TourneyEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The joined set and the local player are static and survive from one test to the next, so
        // they are put in a known state here and cleared again in TearDown().
        JoinedTournaments::clear();
        LocalPlayer::username = QStringLiteral("alice");
        // A fatal failure in SetUp() makes the framework skip the test body, so the tests can use
        // the connection without checking it. TearDown() still runs.
        ASSERT_TRUE(server.listen());
        connection = connectGreeted(server, PLAYER);
        ASSERT_TRUE(connection);
        // Both flags are set by hand, as no login is played out. Clearing the LocalPlayer one
        // alone is enough to make a dialog ask for login, which the chooser test uses.
        LocalPlayer::isLoggedIn = true;
        connection->isLoggedIn = true;
        // The openers are replaced by counters, so a test can tell that the login dialog was asked
        // for without one being shown.
        NetworkHelper::setLoginDialogOpener([this] { ++loginDialogs; });
        NetworkHelper::setNetworkErrorOpener([this] { ++networkErrors; });
    }
    void TearDown() override
    {
        // The lambdas set in SetUp() capture the fixture, so they must be dropped before it is
        // destroyed.
        NetworkHelper::setLoginDialogOpener(nullptr);
        NetworkHelper::setNetworkErrorOpener(nullptr);
        PopupManager::instance()->removeAllPopUps();
        ServerConnectionManager::reset();
        LocalPlayer::reset();
        JoinedTournaments::clear();
    }

    template <class F>
    bool waitFor(F&& f) { return scene.waitFor(f); }
    QQuickItem* top() const { return PopupManager::instance()->topPopUp(); }
    // Searches the topmost pop-up only. When two dialogs of one kind are stacked, a name such as
    // registerButton means the one in the upper dialog.
    QQuickItem* inTop(const QString& name) const { return findIn(top(), name); }
    // Tests compare the result with null in both directions, so it must be null when the top
    // pop-up is of another kind or there is none. The pointer belongs to the open dialog and must
    // not be used once that dialog has closed.
    template <class Logic>
    Logic* topLogic() const { return logicOf<Logic>(top()); }
    // Waits for the server's frame of this id and returns the newest.
    QByteArray sent(qint32 id)
    {
        // On a timeout the empty array cannot equal an expected frame, so the caller's comparison
        // fails instead of last() being called on an empty list.
        if (!server.waitForMessage(id))
            return {};
        // The server's log covers the whole test, not just the time since the last call. Each id
        // checked this way is sent once per test; a test that sends one twice should also check
        // the count.
        return server.messages(id).last().payload;
    }
    void send(const QByteArray& payload) { server.sendPayload(0, payload); }
    void click(const QString& name)
    {
        scene.grab(); // a pop-up just added is centred and laid out on the next frame
        QQuickItem* item = inTop(name);
        // A fatal assertion leaves only this helper, not the test that called it, so the caller
        // runs on and its later checks may fail too.
        ASSERT_NE(item, nullptr) << name.toStdString();
        // Looking up by name also finds hidden items, so visibility is checked before the click.
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        scene.click(item);
    }

    Scene scene;
    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
    Root root;
    int loginDialogs = 0, networkErrors = 0;
};

// Options made in memory, as the decoder makes them.
QList<std::shared_ptr<EntranceTypeAllowedModel>> options(int n, bool isRegister)
{
    // Rows count up from 11, so three options have rows 11, 12 and 13. All are freerolls and all
    // are allowed.
    QList<std::shared_ptr<EntranceTypeAllowedModel>> list;
    for (int i = 0; i < n; ++i)
        list.append(std::make_shared<EntranceTypeAllowedModel>(true,
            std::make_shared<EntranceTypeModel__Freeroll>(EntranceTypeModel::Type_FREEROLL, 11 + i, 1, -1, 0),
            isRegister));
    return list;
}

TEST(RegisterUnregisterLook, EachStateOfTheTable)
{
    struct Case {
        int numEntriesAllowed, optionCount, held;
        bool isRegister;
        const char* state;
        const char* heading;
        // On register this is the entries allowed less those held: 5 - 2 = 3. On unregister it is
        // the number held with the selected option: 2 with two held, 0 with none.
        int stepperMax;
        // single label, list, register, unregister, entries group
        bool single, list, reg, unreg, group;
        int height;
    };
    // In the state names "2entries" means that more than one entry is allowed, even when none is
    // held, and "2entranceTypes" covers three options as well as two. The height grows from 220 to
    // 250 only when the list and the entries group are shown together.
    const QList<Case> cases = {
        { 1, 1, 0, true, "register_1entranceType_1entry", "Register", 1, true, false, true, false, false, 220 },
        { 1, 1, 1, false, "unregister_1entranceType_1entry", "Unregister", 1, true, false, false, true, false, 220 },
        { 1, 2, 0, true, "register_2entranceTypes_1entry", "RegisterSelectBuyin", 1, false, true, true, false, false, 220 },
        { 1, 2, 1, false, "unregister_2entranceTypes_1entry", "UnregisterSelectBuyin", 1, false, true, false, true, false, 220 },
        // Multi-entry, one option, entries held: both buttons whichever query was answered.
        { 5, 1, 2, true, "both_1entranceType_2entries", "Register/Unregister?", 3, true, false, true, true, true, 220 },
        { 5, 1, 2, false, "both_1entranceType_2entries", "Register/Unregister?", 2, true, false, true, true, true, 220 },
        // Nothing held: register only, even on the unregister reply (whose maximum is then 0).
        { 5, 1, 0, false, "register_1entranceType_2entries", "Register", 0, true, false, true, false, true, 220 },
        { 5, 1, 0, true, "register_1entranceType_2entries", "Register", 5, true, false, true, false, true, 220 },
        { 5, 3, 1, true, "register_2entranceTypes_2entries", "RegisterSelectBuyin", 4, false, true, true, false, true, 250 },
        { 5, 3, 0, false, "unregister_2entranceTypes_2entries", "Unregister", 0, false, true, false, true, true, 250 },
    };
    for (const Case& c : cases) {
        // Some states appear in two cases, so the query is added to tell them apart in a failure
        // message.
        const std::string name = std::string(c.state) + (c.isRegister ? " on register" : " on unregister");
        auto list = options(c.optionCount, c.isRegister);
        QList<std::shared_ptr<HisEntryHelperModel>> held;
        // Every held entry sits on row 11, the first option, so that option's count equals c.held.
        for (int i = 0; i < c.held; ++i)
            held.append(std::make_shared<HisEntryHelperModel>(900 + i, EntranceTypeModel::Type_FREEROLL, 11));
        RegisterUnregisterDialog d;
        d.setup(GAME, TOURNEY, c.isRegister, list, "Sunday", "h:1", c.numEntriesAllowed, c.held, held);
        EXPECT_EQ(d.currentStateVesk(), c.state) << name;
        EXPECT_EQ(d.regUnregLabel(), Loc(c.heading)) << name;
        EXPECT_EQ(d.entriesLabel(), c.group ? LocArg("MyEntriesX", { QString::number(c.held) }) : QString()) << name;
        EXPECT_EQ(d.numericStepperMax(), c.stepperMax) << name;
        // The five visibilities are compared as one tuple, so a failure shows the whole layout and
        // not just one flag.
        EXPECT_EQ(std::tuple(d.singleOptionVisible(), d.listVisible(), d.registerVisible(), d.unregisterVisible(),
                      d.entriesVisible()),
            std::tuple(c.single, c.list, c.reg, c.unreg, c.group))
            << name;
        EXPECT_EQ(d.dialogHeight(), c.height) << name;
        EXPECT_EQ(d.singleOptionlobbyGridLabel(), list.first()->entranceTypeModel->lobbyGridLabel) << name;
    }
}

TEST(RegisterUnregisterLook, UnregisterKeepsTheHeldOptionsAndTheirCountsBoundTheStepper)
{
    // Three offered, entries held with the first (3) and the third (1).
    auto list = options(3, false);
    QList<std::shared_ptr<HisEntryHelperModel>> held;
    // Row 11 comes three times, row 13 once and row 12 never, so the second option is dropped. The
    // three entries on row 11 also share the id 911 and still count as three: the count goes by
    // row.
    for (int row : { 11, 11, 13, 11 })
        held.append(std::make_shared<HisEntryHelperModel>(900 + row, EntranceTypeModel::Type_FREEROLL, row));
    RegisterUnregisterDialog d;
    d.setup(GAME, TOURNEY, false, list, "Sunday", "h:1", 5, 4, held);
    // The size check is fatal because the next lines index into the list.
    ASSERT_EQ(d.entranceTypesAllowedList().size(), 2);
    EXPECT_EQ(d.entranceTypesAllowedList()[0]->totalHeHas, 3);
    EXPECT_EQ(d.entranceTypesAllowedList()[1]->totalHeHas, 1);
    EXPECT_EQ(d.currentStateVesk(), "unregister_2entranceTypes_2entries");
    EXPECT_EQ(d.selectedIndex(), 0);
    EXPECT_EQ(d.numericStepperMax(), 3);
    // Three is valid for the first option but too many for the second, so the switch has to bring
    // the number down to 1 along with the maximum.
    d.setNumEntries(3);
    d.listCmp_triggeredHandler(1);
    EXPECT_EQ(d.numericStepperMax(), 1);
    EXPECT_EQ(d.numEntries(), 1);
    // Index 1 is row 13, not 12: indexes refer to the list after the options without entries are
    // removed.
    EXPECT_EQ(d.selectedEntranceTypeAllowedModel()->entranceTypeModel->entranceTypeRowID, 13);
    d.listCmp_triggeredHandler(7); // no such row: nothing changes
    EXPECT_EQ(d.selectedIndex(), 1);

    // Two offered, entries of one: still a list state, with one row.
    RegisterUnregisterDialog one;
    one.setup(GAME, TOURNEY, false, options(2, false), "Sunday", "h:1", 1, 1,
        { std::make_shared<HisEntryHelperModel>(1, EntranceTypeModel::Type_FREEROLL, 12) });
    // The state follows the two options offered, not the one left after filtering.
    EXPECT_EQ(one.currentStateVesk(), "unregister_2entranceTypes_1entry");
    EXPECT_EQ(one.listCollection().size(), 1);
}

TEST_F(TourneyEntry, RegisterRoadFromQueryReplyToTheJoinedSet)
{
    TourneyScreen screen;
    // Multi-entry, one buy-in, two held: the stepper counts up to the three left.
    send(queryReply(Move::s_t_register_query, { { Option::Buyin, 31 } }, 5,
        { { EntranceTypeModel::Type_BUYIN_FEE, 31 }, { EntranceTypeModel::Type_BUYIN_FEE, 31 } }));
    // The reply travels over a socket, so the dialog opens some time after send() returns and has
    // to be waited for.
    ASSERT_TRUE(waitFor([&] { return topLogic<RegisterUnregisterDialog>() != nullptr; }));
    auto* d = topLogic<RegisterUnregisterDialog>();
    EXPECT_EQ(d->currentStateVesk(), "both_1entranceType_2entries");
    EXPECT_EQ(top()->property("title").toString(), "Sunday Million");
    EXPECT_EQ(inTop("singleOptionLabel")->property("text").toString(), d->singleOptionlobbyGridLabel());
    EXPECT_FALSE(d->singleOptionlobbyGridLabel().isEmpty());
    // The stepper starts at 1 and may reach 5 - 2 = 3, so the last two of the four clicks must
    // change nothing.
    for (int i = 0; i < 4; ++i)
        click("stepUp");
    EXPECT_EQ(d->numEntries(), 3); // held at the maximum
    click("stepDown");
    scene.save("tourney_register_both");
    click("registerButton");
    // The fields are player, tournament, entrance type, row and count. The count is 2: three at
    // the maximum, then one step down.
    EXPECT_EQ(sent(Move::c_t_register), frame(Move::c_t_register, { PLAYER, TOURNEY, 0, 31, 2 }));
    // The dialog closes as soon as it has sent its frame, without waiting for the answer, so d
    // must not be used from here on.
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // The server's answer: joined, its text in the server message popup, the screens told.
    PayloadBuilder ok(Move::s_t_registerMessage_success);
    // The fifth integer, 3, decides the outcome: the unregister test sends the same fields with 0
    // there, and the player then counts as no longer joined.
    ok.i32(TOURNEY).i32(GAME).i32(1).i32(1).i32(3).boolean(true).i32(5).money(0);
    send(freeroll(ok, 11).payload());
    ASSERT_TRUE(waitFor([&] { return topLogic<LobbyDialog>() != nullptr; }));
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(GAME, TOURNEY));
    EXPECT_FALSE(inTop("message")->property("text").toString().isEmpty());
    EXPECT_EQ(screen.joined, QList<bool> { true });
    // Needed before the next step: with the old message still open, the wait for a LobbyDialog
    // would succeed before the refusal had arrived.
    PopupManager::instance()->removeAllPopUps();

    // A refusal is only a server message.
    send(PayloadBuilder(Move::s_t_unregisterMessage_fail).i32(TOURNEY).i32(GAME).i32(1).payload());
    ASSERT_TRUE(waitFor([&] { return topLogic<LobbyDialog>() != nullptr; }));
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(GAME, TOURNEY));
    // Still a single result, so the refusal did not reach the screen.
    EXPECT_EQ(screen.joined, QList<bool> { true });
}

TEST_F(TourneyEntry, UnregisterRoadSendsTheTappedOptionAndItsCount)
{
    TourneyScreen screen;
    // The tournament is put in the set first; otherwise the final check that it is gone would pass
    // without anything being removed.
    JoinedTournaments::add(GAME, TOURNEY);
    send(queryReply(Move::s_t_unregister_query,
        { { Option::Buyin, 31 }, { Option::Ticket, 32 }, { Option::Freeroll, 33, false } }, 5,
        { { EntranceTypeModel::Type_BUYIN_FEE, 31 }, { EntranceTypeModel::Type_BUYIN_FEE, 31 },
            { EntranceTypeModel::Type_FREEROLL, 33 } }));
    // Rows 31 and 33 hold two entries and one, and row 32 holds none, so the list shows the buy-in
    // at index 0 and the freeroll at index 1.
    ASSERT_TRUE(waitFor([&] { return topLogic<RegisterUnregisterDialog>() != nullptr; }));
    auto* d = topLogic<RegisterUnregisterDialog>();
    EXPECT_EQ(d->currentStateVesk(), "unregister_2entranceTypes_2entries");
    // The ticket holds no entry and is gone; the freeroll is not allowed: grey, box disabled.
    ASSERT_TRUE(waitFor([&] { return inTop("optionRow_1") != nullptr; }));
    EXPECT_EQ(inTop("optionRow_2"), nullptr);
    QQuickItem* freerollRow = inTop("optionRow_1");
    EXPECT_EQ(findIn(freerollRow, "entranceLabel")->property("color").value<QColor>(), QColor("#444444"));
    EXPECT_FALSE(findIn(freerollRow, "checkInput")->isEnabled());
    QQuickItem* buyinRow = inTop("optionRow_0");
    // This colour marks the selected row. Once the freeroll is tapped, the same label is expected
    // in the plain colour of an allowed option that is not selected.
    EXPECT_EQ(findIn(buyinRow, "entranceLabel")->property("color").value<QColor>(), QColor("#FFC400"));
    EXPECT_TRUE(findIn(buyinRow, "checkInput")->property("checked").toBool());
    EXPECT_EQ(findIn(buyinRow, "hisTotalEntries")->property("text").toString(), "2");
    click("stepUp");
    EXPECT_EQ(d->numEntries(), 2);
    scene.save("tourney_unregister_list");
    // The tap lands on the row, not on its disabled check box, and still selects it. The count
    // drops from 2 to 1, as one entry is held with the freeroll.
    scene.click(freerollRow);
    EXPECT_EQ(d->numEntries(), 1);
    EXPECT_EQ(findIn(buyinRow, "entranceLabel")->property("color").value<QColor>(), QColor("#EEEEEE"));
    click("unregisterButton");
    // An option that is not allowed can still be unregistered from. Re-entry differs: there such
    // an option is refused with a message.
    EXPECT_EQ(sent(Move::c_t_unregister),
        frame(Move::c_t_unregister, { PLAYER, TOURNEY, EntranceTypeModel::Type_FREEROLL, 33, 1 }));

    // The last entry withdrawn: out of the joined set.
    PayloadBuilder ok(Move::s_t_unregisterMessage_success);
    // Here the fifth integer is 0: no entry is left.
    ok.i32(TOURNEY).i32(GAME).i32(1).i32(1).i32(0).boolean(true).i32(5).money(0);
    send(freeroll(ok, 33).payload());
    ASSERT_TRUE(waitFor([&] { return !screen.joined.isEmpty(); }));
    EXPECT_EQ(screen.joined, QList<bool> { false });
    EXPECT_FALSE(JoinedTournaments::isPlayerJoined(GAME, TOURNEY));
    EXPECT_NE(topLogic<LobbyDialog>(), nullptr);
}

TEST_F(TourneyEntry, SingleEntryReplyAndTheChooser)
{
    // The detail dialogs' combined button opens the chooser, whose buttons send the queries.
    SNGLongPressDialog detail;
    // The handler is called directly, without showing the detail dialog, to check only that it
    // opens the chooser.
    detail.registerUnregisterClicked();
    ASSERT_NE(topLogic<SelectRegisterUnregisterDialog>(), nullptr);
    PopupManager::instance()->removeAllPopUps();
    // Reopened with known ids and the scripted server's address key, so that the queries go to
    // that server and can be compared.
    SelectRegisterUnregisterDialog::pop(GAME, TOURNEY, server.addressKey());
    scene.settle();
    scene.save("tourney_register_chooser");
    click("unregisterButton");
    EXPECT_EQ(sent(Move::c_t_unregister_query), frame(Move::c_t_unregister_query, { PLAYER, TOURNEY }));
    EXPECT_EQ(PopupManager::instance()->count(), 0);
    // Either button closes the chooser, so it is opened afresh for the second one.
    SelectRegisterUnregisterDialog::pop(GAME, TOURNEY, server.addressKey());
    scene.settle();
    click("registerButton");
    EXPECT_EQ(sent(Move::c_t_register_query), frame(Move::c_t_register_query, { PLAYER, TOURNEY }));

    // Single entry, one option: one entry is asked for. A second reply opens a second dialog.
    send(queryReply(Move::s_t_register_query, { { Option::Buyin, 31 } }, 1, {}));
    send(queryReply(Move::s_t_register_query, { { Option::Buyin, 31 }, { Option::Ticket, 32, false } }, 1, {}));
    // A count of exactly two also requires that the chooser closed after its register button was
    // clicked.
    ASSERT_TRUE(waitFor([&] { return PopupManager::instance()->count() == 2; }));
    EXPECT_EQ(topLogic<RegisterUnregisterDialog>()->currentStateVesk(), "register_2entranceTypes_1entry");
    scene.save("tourney_register_select_buyin");
    // The replies opened in order, so taking the second dialog away uncovers the first, the one
    // with a single option.
    PopupManager::instance()->removePopUp(top());
    auto* d = topLogic<RegisterUnregisterDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentStateVesk(), "register_1entranceType_1entry");
    EXPECT_FALSE(inTop("entriesLayoutGroup")->isVisible());
    EXPECT_FALSE(inTop("unregisterButton")->isVisible());
    scene.save("tourney_register_single");
    click("registerButton");
    // The stepper is hidden for a single entry, yet the frame still carries a count, which is 1.
    EXPECT_EQ(sent(Move::c_t_register), frame(Move::c_t_register, { PLAYER, TOURNEY, 0, 31, 1 }));

    // No login: the login dialog, nothing sent, and the dialog closes all the same.
    LocalPlayer::isLoggedIn = false;
    send(queryReply(Move::s_t_register_query, { { Option::Buyin, 31 } }, 1, {}));
    // The reply opens the dialog even without a login; the check comes only when the button is
    // about to send.
    ASSERT_TRUE(waitFor([&] { return topLogic<RegisterUnregisterDialog>() != nullptr; }));
    click("registerButton");
    EXPECT_EQ(loginDialogs, 1);
    EXPECT_EQ(topLogic<RegisterUnregisterDialog>(), nullptr);
    // A frame that must not come cannot be waited for, so a wrongly sent one gets a short time to
    // arrive.
    QTest::qWait(50);
    // The one frame counted is the earlier registration from this same test.
    EXPECT_EQ(server.messages(Move::c_t_register).size(), 1);
}

TEST_F(TourneyEntry, BadRepliesNeverBreakTheDialogOrTheConnection)
{
    // An option of an unknown kind makes the reply unreadable: it is dropped, nothing opens.
    send(queryReply(Move::s_t_register_query, { { Option::Unknown, 31 } }, 1, {}));
    // No option at all, or only options the client cannot name: the dialog opens,
    // and its button asks for a choice instead of sending.
    send(queryReply(Move::s_t_register_query, {}, 0, {}));
    ASSERT_TRUE(waitFor([&] { return topLogic<RegisterUnregisterDialog>() != nullptr; }));
    // Both replies use one connection and arrive in order, so by the time this dialog is open the
    // unreadable reply has been handled. A count of one proves it opened nothing.
    EXPECT_EQ(PopupManager::instance()->count(), 1);
    scene.save("tourney_register_no_option");
    click("registerButton");
    EXPECT_EQ(top()->property("message").toString(), Loc("SelectRegType"));
    // Two pop-ups are open by now, the dialog and the message above it, and both have to go before
    // the next wait.
    PopupManager::instance()->removeAllPopUps();

    PayloadBuilder played(Move::s_t_register_query);
    // Written by hand because queryReply() has no such option. Only the kind and the row are sent
    // for it, and the flag, name, entries allowed and an empty entry list follow.
    played.i32(TOURNEY).i32(GAME).i32(1).i32(EntranceTypeModel::Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS)
        .i32(31).boolean(true).str("Sunday Million").i32(1).i32(0);
    send(played.payload());
    ASSERT_TRUE(waitFor([&] { return topLogic<RegisterUnregisterDialog>() != nullptr; }));
    // The decoder leaves such an option out: an empty list.
    EXPECT_EQ(topLogic<RegisterUnregisterDialog>()->currentStateVesk(), "register_2entranceTypes_1entry");
    // An empty list gets the same state name as a list of several options, so the button is there
    // to click although nothing can be selected.
    click("registerButton");
    EXPECT_EQ(top()->property("message").toString(), Loc("SelectRegType"));
    PopupManager::instance()->removeAllPopUps();

    // The connection still carries the next reply.
    send(queryReply(Move::s_t_register_query, { { Option::Buyin, 31 } }, 1, {}));
    ASSERT_TRUE(waitFor([&] { return topLogic<RegisterUnregisterDialog>() != nullptr; }));
    // The log covers the whole test, so this shows that neither of the two clicks sent a
    // registration.
    EXPECT_TRUE(server.messages(Move::c_t_register).isEmpty());
}

TEST_F(TourneyEntry, ReentryRoadFromBustOutToTheJoinedSet)
{
    TourneyScreen screen;
    // No re-entries left: an OK that only closes.
    send(PayloadBuilder(Move::s_t_reentryPlayerBustedOut).i32(GAME).i32(TOURNEY).i32(3).i32(3).payload());
    // The notice gives 3 entries allowed and 3 used, which leaves 3 - 3 = 0.
    ASSERT_TRUE(waitFor([&] { return topLogic<ReentryPlayerBustedOutDialog>() != nullptr; }));
    EXPECT_EQ(inTop("entriesMessage")->property("text").toString(), LocArg("Re-entry_entriesMessage_2", { "3", "3" }));
    EXPECT_EQ(inTop("okOrQueryButton")->property("text").toString(), "OK");
    EXPECT_FALSE(inTop("cancelButton")->isVisible());
    scene.save("tourney_reentry_none_left");
    click("okOrQueryButton");
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // Two left: the options button asks the server.
    send(PayloadBuilder(Move::s_t_reentryPlayerBustedOut).i32(GAME).i32(TOURNEY).i32(3).i32(1).payload());
    ASSERT_TRUE(waitFor([&] { return topLogic<ReentryPlayerBustedOutDialog>() != nullptr; }));
    // With 3 allowed and 1 used, the text takes the entries left, 3 - 1 = 2, then the used and the
    // allowed.
    EXPECT_EQ(inTop("entriesMessage")->property("text").toString(),
        LocArg("Re-entry_entriesMessage_1", { "2", "1", "3" }));
    EXPECT_TRUE(inTop("cancelButton")->isVisible());
    scene.save("tourney_reentry_notice");
    // The same button that only closed the dialog before now sends the query, and closes the
    // dialog as well.
    click("okOrQueryButton");
    EXPECT_EQ(sent(Move::c_t_reentry_query), frame(Move::c_t_reentry_query, { PLAYER, TOURNEY }));
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // The choice: a ticket the player lacks first, then a buy-in.
    PayloadBuilder q(Move::s_t_reentry_query);
    // Unlike the register query, this reply ends with the name: no number of entries allowed and
    // no list of entries held.
    q.i32(TOURNEY).i32(GAME).i32(2);
    ticket(q, 32, 55);
    buyin(q, 31, 10, 1);
    // The flags follow option order: false for the ticket, true for the buy-in.
    q.boolean(false).boolean(true).str("Sunday Million");
    send(q.payload());
    ASSERT_TRUE(waitFor([&] { return topLogic<ReentryDialog>() != nullptr; }));
    auto* d = topLogic<ReentryDialog>();
    EXPECT_FALSE(d->isSingleEntryOption());
    ASSERT_TRUE(waitFor([&] { return inTop("optionRow_1") != nullptr; }));
    scene.save("tourney_reentry_choice");
    // Nothing has been tapped yet, so OK acts on the first option, the ticket. That is why the
    // ticket is written ahead of the buy-in.
    click("okButton");
    EXPECT_EQ(top()->property("message").toString(), Loc("DoNotHaveRegType"));
    PopupManager::instance()->removePopUp(top());
    // Comparing with d shows that the same dialog stayed open, not that a new one took its place.
    ASSERT_EQ(topLogic<ReentryDialog>(), d); // the choice stays for another pick
    scene.click(inTop("optionRow_1"));
    click("okButton");
    // There is no count in this frame, only the type and row of the chosen option.
    EXPECT_EQ(sent(Move::c_t_reentry), frame(Move::c_t_reentry, { PLAYER, TOURNEY, 0, 31 }));
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    PayloadBuilder ok(Move::s_t_reentryMessage_success);
    // The answer holds just the ids and the option, with no entry count, and is enough to mark the
    // player as joined.
    ok.i32(TOURNEY).i32(GAME);
    send(buyin(ok, 31, 10, 1).payload());
    ASSERT_TRUE(waitFor([&] { return !screen.joined.isEmpty(); }));
    EXPECT_EQ(screen.joined, QList<bool> { true });
    // SetUp() cleared the set and this test adds nothing itself, so the entry can only come from
    // the success message.
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(GAME, TOURNEY));
    EXPECT_NE(topLogic<LobbyDialog>(), nullptr);
}

// Fills the dialogs through setup() alone, with no server or scene.
TEST(ReentryChoice, OneOptionAndNone)
{
    ReentryDialog one;
    one.setup(GAME, TOURNEY, options(1, true), "Sunday", "h:1");
    EXPECT_TRUE(one.isSingleEntryOption());
    EXPECT_EQ(one.singleOptionlobbyGridLabel(), one.selectedEntranceTypeAllowedModel()->entranceTypeModel->lobbyGridLabel);
    ReentryDialog none;
    // With no options the selection is null, so code that reads the selected option has to check
    // it first. The label is empty, and the dialog does not count as having a single option.
    none.setup(GAME, TOURNEY, {}, "Sunday", "h:1");
    EXPECT_FALSE(none.isSingleEntryOption());
    EXPECT_EQ(none.selectedEntranceTypeAllowedModel(), nullptr);
    EXPECT_TRUE(none.singleOptionlobbyGridLabel().isEmpty());
}

} // namespace
} // namespace felt::test
