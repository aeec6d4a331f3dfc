// The jackpot views: the banner's list rules, the table label's rules, the
// information screen's texts and cards, the won dialog's tie computation, and
// the real QML looks driven by jackpot events (screenshots in screenshots/).
#include "view/RoadHelpers.h"
#include "view/ViewHarness.h"

#include "Loc.h"
#include "bbj/BadbeatJackPotWon.h"
#include "bbj/BadbeatJackpot.h"
#include "bbj/SeatWon.h"
#include "constants/CardConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/BBJ_VIEW_AddUpdate_Response.h"
#include "events/responses/BBJ_VIEW_AmountUpdate_Response.h"
#include "events/responses/BBJ_VIEW_RemoveReplace_Response.h"
#include "util/Utils.h"
#include "view/HomeScreen.h"
#include "view/bbj/BBJInfo.h"
#include "view/bbj/BBJLobby.h"
#include "view/bbj/BBJTable.h"
#include "view/bbj/BBJWonDialog.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QQuickItem>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

// Builds a complete record so that a case names just the fields it is about. The defaults (room
// type 1, room -1, game type 1) match the room the banner tests set up. An empty name becomes "J"
// plus the id, so jackpot(8) is "J8". The four percentages add up to 100: 50 + 25 + 12.5 + 12.5.
std::shared_ptr<BadbeatJackpot> jackpot(qint32 id, qint32 roomType = 1, qint32 room = -1, double amount = 1000,
    QList<qint32> games = { 1 }, const QString& name = {})
{
    auto j = std::make_shared<BadbeatJackpot>();
    j->id = id;
    j->bbjName = name.isEmpty() ? QStringLiteral("J%1").arg(id) : name;
    j->roomTypeID = roomType;
    j->roomID = room;
    j->currentBBJAmount = amount;
    j->gameTypeIDs = games;
    j->loserPercentage = 50;
    j->winnerPercentage = 25;
    j->tableSharePercentage = 12.5;
    j->reseedPercentage = 12.5;
    j->cardsToWin = QStringLiteral("8s8h8d8c2s");
    j->cardsToWinString = QStringLiteral("Four Eights");
    j->description = QStringLiteral("Lose with four eights or better and take half of the pot.");
    return j;
}

// Goes through the static dispatcher, as amountUpdate and removeReplace do. No view is passed in:
// whichever banner, label or information screen is listening reacts, so one call can drive several
// views at once.
void addUpdate(std::shared_ptr<BadbeatJackpot> j)
{
    auto r = std::make_shared<BBJ_VIEW_AddUpdate_Response>();
    r->bbjModel = std::move(j);
    LED::dispatch_BBJ_VIEW_AddUpdate(r);
}
void amountUpdate(qint32 id, double amount)
{
    auto r = std::make_shared<BBJ_VIEW_AmountUpdate_Response>();
    r->bbjID = id;
    r->amount = amount;
    LED::dispatch_BBJ_VIEW_AmountUpdate(r);
}
// A null replacement means the jackpot ended with nothing to follow it. The tests pass a newly
// built record as `removed`, not the one added earlier, so a view has to find its jackpot by id
// and not by pointer.
void removeReplace(std::shared_ptr<BadbeatJackpot> removed, std::shared_ptr<BadbeatJackpot> replacement)
{
    auto r = std::make_shared<BBJ_VIEW_RemoveReplace_Response>();
    r->removeBBJ = std::move(removed);
    r->newBBJ = std::move(replacement);
    LED::dispatch_BBJ_VIEW_RemoveReplace(r);
}

// One step of a jackpot sequence, as the bus delivers it or the player taps it.
struct Step {
    // The cases fill a Step by position, so the order of these fields is part of each case. {
    // Step::Remove, 5, 1, -1, 0, 8, 3 } removes id 5 of room type 1, room -1, skips over the
    // amount, which Remove does not read, and names replacement 8 of room type 3. A field inserted
    // in the middle would change the meaning of the existing braces.
    enum Kind { Add, Amount, Remove, More, Less } kind;
    qint32 id = 0;
    qint32 roomType = 1;
    qint32 room = -1;
    double amount = 1000;
    qint32 newID = 0; // Remove: the replacement's id, 0 for none
    qint32 newRoomType = 1;
    // Read by Add alone. The records built for Remove keep the default game type 1.
    QList<qint32> games = { 1 };
};

// `banner` is used by More and Less alone, so a sequence without chevron steps may pass nullptr,
// as the table label's test does.
void play(BBJLobby* banner, const Step& s)
{
    switch (s.kind) {
    case Step::Add:
        // The amount is part of the name, so updating jackpot 6 from 1000 to 2500 also renames it
        // from "J6@1000" to "J6@2500". A banner that swapped the record but kept the old name text
        // would fail the name check.
        addUpdate(jackpot(s.id, s.roomType, s.room, s.amount, s.games, QStringLiteral("J%1@%2").arg(s.id).arg(s.amount)));
        break;
    case Step::Amount:
        amountUpdate(s.id, s.amount);
        break;
    case Step::Remove:
        // The replacement inherits the room number of the ended jackpot, so a case puts it in
        // another room through its room type. A newID of 0 yields the null replacement.
        removeReplace(jackpot(s.id, s.roomType, s.room), s.newID ? jackpot(s.newID, s.newRoomType, s.room) : nullptr);
        break;
    case Step::More:
        banner->moreButton();
        break;
    case Step::Less:
        banner->lessButton();
        break;
    }
}

// Joins the listed ids in list order, so comparing the string checks order as well as content:
// after 5 of "5,6" is replaced by 8, the result must be "6,8" and not "8,6". An empty list gives
// an empty string.
QString ids(const BBJLobby& b)
{
    QStringList out;
    for (const auto& j : b.list())
        out << QString::number(j->id);
    return out.join(',');
}

} // namespace

TEST(BBJLobbyRules, SequencesOfJackpotEventsAndChevrons)
{
    LocalizationHelper::init();
    struct Case {
        const char* name;
        QList<Step> steps;
        const char* list;
        // This is the jackpot the banner holds, which need not be listed or visible. When the last
        // jackpot ends, the list is empty and the banner hidden, yet shown() still returns 5.
        qint32 shownID; // 0: none shown
        bool buttons;
        bool visible;
        const char* amount = nullptr; // the amount label, when checked
    };
    // The last case shows how cycling starts from a jackpot that has left the list. With 5,6,7
    // listed and 5 shown, 5 is replaced by one of another room type, which leaves 6,7. More then
    // lands on 6, the first entry; had the removal already moved the banner on to 6, it would land
    // on 7.
    const QList<Case> cases = {
        { "the first jackpot of the room shows the banner", { { Step::Add, 5 } }, "5", 5, false, true, "1,000" },
        { "another room's jackpot is ignored", { { Step::Add, 5, 2, 9 } }, "", 0, false, false },
        { "a second jackpot leaves the first shown and shows the chevrons",
            { { Step::Add, 5 }, { Step::Add, 6 } }, "5,6", 5, true, true },
        { "an update replaces the listed record in its place; cycling back shows it",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::Add, 6, 1, -1, 2500 }, { Step::More } }, "5,6", 6, true,
            true, "2,500" },
        { "an update of the shown jackpot shows it at once",
            { { Step::Add, 5 }, { Step::Add, 5, 1, -1, 1200.5 } }, "5", 5, false, true, "1,200.50" },
        { "three triggers of more come back to the first",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::Add, 7 }, { Step::More }, { Step::More }, { Step::More } },
            "5,6,7", 5, true, true },
        { "less on the first shows the last",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::Add, 7 }, { Step::Less } }, "5,6,7", 7, true, true },
        { "an amount for the shown jackpot changes its label",
            { { Step::Add, 5 }, { Step::Amount, 5, 1, -1, 3000 } }, "5", 5, false, true, "3,000" },
        { "an amount for a jackpot not listed changes nothing",
            { { Step::Add, 5 }, { Step::Amount, 9, 1, -1, 3000 } }, "5", 5, false, true, "1,000" },
        { "an amount for a hidden jackpot shows when cycled to",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::Amount, 6, 1, -1, 777 }, { Step::More } }, "5,6", 6, true,
            true, "777" },
        { "the shown jackpot replaced within the room: appended and shown",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::Remove, 5, 1, -1, 0, 8 } }, "6,8", 8, true, true },
        { "a replacement of another room only removes",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::Remove, 6, 1, -1, 0, 8, 3 } }, "5", 5, false, true },
        { "another room's jackpot ends: the first listed shows",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::More }, { Step::Remove, 9, 2, 4 } }, "5,6", 5, true, true },
        { "an ending with an empty list keeps the banner hidden", { { Step::Remove, 9, 2, 4 } }, "", 0, false, false },
        { "the last jackpot ends: the banner hides", { { Step::Add, 5 }, { Step::Remove, 5 } }, "", 5, false, false },
        { "the next jackpot shows it again", { { Step::Add, 5 }, { Step::Remove, 5 }, { Step::Add, 6 } }, "6", 6,
            false, true },
        { "a shown jackpot no longer listed counts as before the first",
            { { Step::Add, 5 }, { Step::Add, 6 }, { Step::Add, 7 }, { Step::Remove, 5, 1, -1, 0, 8, 3 },
                { Step::More } },
            "6,7", 6, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BBJLobby banner;
        // Room type 1 and room -1 are also the defaults of Step, so a short { Step::Add, 5 }
        // belongs to this banner's room. The setup has to come before the steps, because the
        // events are sent at once and the banner needs its room to judge them.
        banner.setup(1, -1);
        for (const Step& s : c.steps)
            play(&banner, s);
        EXPECT_EQ(ids(banner), QString::fromLatin1(c.list));
        EXPECT_EQ(banner.shown() ? banner.shown()->id : 0, c.shownID);
        EXPECT_EQ(banner.isButtonsVisible(), c.buttons);
        EXPECT_EQ(banner.isVisible(), c.visible);
        if (c.amount) {
            EXPECT_EQ(banner.amountLabel(), QString::fromLatin1(c.amount));
        }
        if (banner.shown()) {
            EXPECT_EQ(banner.bbjName(), banner.shown()->bbjName);
        }
    }
}

// Unlike the banner, the label follows one jackpot and keeps no list of the others. That is why a
// second covering jackpot is passed over, and why it needs an update of its own to appear after
// the first has ended.
TEST(BBJTableRules, FirstCoveringJackpotOfTheRoomStays)
{
    struct Case {
        const char* name;
        QList<Step> steps;
        // Here -1 is what bbjID() itself returns when no jackpot is shown. The 0 in the banner's
        // cases is put in by that test for a null shown().
        qint32 shownID; // -1: none
        bool visible;
        const char* amount = nullptr;
    };
    // The game type is tested when a jackpot is first taken, not when the shown one is updated.
    // Jackpot 5 with games { 7 } is refused by an empty label, but once 5 is shown, an update with
    // games { 7 } and 4200 is accepted. The room is still compared on an update: id 5 from room 41
    // with 9000 leaves the label at 1,000.
    const QList<Case> cases = {
        { "a covering jackpot of the room shows", { { Step::Add, 5, 2, 40 } }, 5, true, "1,000" },
        { "a jackpot that does not cover the game type never shows",
            { { Step::Add, 5, 2, 40, 1000, 0, 1, { 7 } } }, -1, false },
        { "another room's jackpot never shows", { { Step::Add, 5, 2, 41 } }, -1, false },
        { "of two covering jackpots the first stays", { { Step::Add, 5, 2, 40 }, { Step::Add, 6, 2, 40 } }, 5, true },
        { "another room's jackpot with the shown id does not replace it",
            { { Step::Add, 5, 2, 40 }, { Step::Add, 5, 2, 41, 9000 } }, 5, true, "1,000" },
        { "an update of the shown one replaces it without testing game types",
            { { Step::Add, 5, 2, 40 }, { Step::Add, 5, 2, 40, 4200, 0, 1, { 7 } } }, 5, true, "4,200" },
        { "the amount of the shown jackpot", { { Step::Add, 5, 2, 40 }, { Step::Amount, 5, 2, 40, 1500.25 } }, 5,
            true, "1,500.25" },
        { "the amount of another jackpot", { { Step::Add, 5, 2, 40 }, { Step::Amount, 6, 2, 40, 1500 } }, 5, true,
            "1,000" },
        { "the shown one ends: hidden; the other shows only on its next update",
            { { Step::Add, 5, 2, 40 }, { Step::Add, 6, 2, 40 }, { Step::Remove, 5, 2, 40 } }, -1, false },
        { "...and then its update arrives",
            { { Step::Add, 5, 2, 40 }, { Step::Add, 6, 2, 40 }, { Step::Remove, 5, 2, 40 }, { Step::Add, 6, 2, 40 } },
            6, true },
        { "replaced: the replacement shows untested", { { Step::Add, 5, 2, 40 }, { Step::Remove, 5, 2, 40, 0, 8, 3 } },
            8, true },
        { "another jackpot ends: nothing changes", { { Step::Add, 5, 2, 40 }, { Step::Remove, 6, 2, 40 } }, 5, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BBJTable label;
        // Room type 2 and room 40 are what the cases match or miss on purpose, and game type 1 is
        // the one a default Step covers.
        label.setup(2, 40, 1, -1, 12);
        for (const Step& s : c.steps)
            play(nullptr, s);
        EXPECT_EQ(label.bbjID(), c.shownID);
        EXPECT_EQ(label.isVisible(), c.visible);
        if (c.amount) {
            EXPECT_EQ(label.amountLabel(), QString::fromLatin1(c.amount));
        }
    }
}

TEST(BBJInfoTexts, PercentagesAndTheFiveCards)
{
    LocalizationHelper::init();
    struct Case {
        const char* cardsToWin;
        QList<int> faces; // card index per card, -1 face down
    };
    // The string is read two characters per card, and each pair keeps its position. "9s9hA" gives
    // two cards, the single "A" gives none, and the rest stay face down. In "zzQQ9s" the unknown
    // pairs leave cards 0 and 1 face down, and 9s still lands on card 2 instead of moving to the
    // front.
    const QList<Case> cases = {
        { "9s9hAsKh4d",
            { CardConstants::getIndex("9s"), CardConstants::getIndex("9h"), CardConstants::getIndex("As"),
                CardConstants::getIndex("Kh"), CardConstants::getIndex("4d") } },
        { "9s9hA", { CardConstants::getIndex("9s"), CardConstants::getIndex("9h"), -1, -1, -1 } },
        { "", { -1, -1, -1, -1, -1 } },
        { "zzQQ9s", { -1, -1, CardConstants::getIndex("9s"), -1, -1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardsToWin);
        auto j = jackpot(3);
        j->loserPercentage = 60;
        j->winnerPercentage = 12.5;
        j->tableSharePercentage = 0;
        j->cardsToWin = QString::fromLatin1(c.cardsToWin);
        BBJInfo info;
        info.setup(j, ScreenConfigGroupNames::TABLE);
        // Called by hand because this test opens no screen. The texts below are read after it.
        info.initializeOnce();
        // The properties are read by name, as QML would. A renamed property gives an invalid
        // QVariant, whose string is empty, so the comparison fails instead of passing unnoticed.
        // Whole percentages drop their decimals (60 gives "60%"), others show two (12.5 gives
        // "12.50%").
        EXPECT_EQ(info.property("loserPercentage").toString(), QStringLiteral("60%"));
        EXPECT_EQ(info.property("winnerPercentage").toString(), QStringLiteral("12.50%"));
        EXPECT_EQ(info.property("tableSharePercentage").toString(), QStringLiteral("0%"));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(info.card(i)->cardIndex(), c.faces[i]) << i;
            EXPECT_EQ(info.card(i)->isFacedown(), c.faces[i] < 0) << i;
        }
        // Only the shown jackpot's amount reaches the screen.
        amountUpdate(4, 99);
        EXPECT_EQ(info.currentBBJAmount(), 1000);
        amountUpdate(3, 2345.5);
        EXPECT_EQ(info.currentBBJAmount(), 2345.5);
    }
}

TEST(BBJInfoTexts, UnknownRoomTypeOpensNothing)
{
    EXPECT_EQ(BBJInfo::getTag(17), QStringLiteral("BBJInfo bbjID: 17"));
    EXPECT_EQ(BBJInfo::getGroupName(2), ScreenConfigGroupNames::PRIVATE_ROOMS);
    EXPECT_FALSE(BBJInfo::screenConfig(jackpot(1, 9), ScreenConfigGroupNames::TABLE));
    // The group of the screen comes from the jackpot's room type, here 3 for leagues, even though
    // TABLE is passed in. The passed group is kept for closing, as the banner tap test checks. A
    // room type without a group, such as 9, gives a null config.
    const auto config = BBJInfo::screenConfig(jackpot(1, 3), ScreenConfigGroupNames::TABLE);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->groupName, ScreenConfigGroupNames::LEAGUES);
    EXPECT_FALSE(config->isLoginRequired);
}

namespace {

// Fills the ready-made texts of an award row along with the raw values. The hand label joins both
// parts, "Four Eights (8s8h)", and stays empty for a row without cards, such as a table share or
// the reseed.
std::shared_ptr<SeatWon> row(const QString& nick, qint32 type, double amount, const QString& hand = {},
    const QString& cards = {})
{
    auto r = std::make_shared<SeatWon>();
    r->nickname = nick;
    r->type = type;
    r->amount = amount;
    r->handString = hand;
    r->handStringWithoutA = hand;
    r->playerCards = cards;
    r->typeString = SeatWon::typeLabel(type);
    r->amountString = Utils::formatChipsFIXED(amount, true);
    if (!cards.isEmpty())
        r->handLabelString = hand + QStringLiteral(" (") + cards + QLatin1Char(')');
    return r;
}

// The hit's own hand texts differ on purpose from those in the rows: "Four Eights (hit)" against
// "Four Eights", "a Straight Flush" against "Straight Flush". A test can therefore tell which of
// the two sources the dialog used.
std::shared_ptr<BadbeatJackPotWon> hit(QList<std::shared_ptr<SeatWon>> rows)
{
    auto w = std::make_shared<BadbeatJackPotWon>();
    w->bbjModel = jackpot(5, 1, -1, 12500, { 1 }, QStringLiteral("Monster Beat"));
    w->winningCards = QStringLiteral("9h Th");
    w->losingCards = QStringLiteral("8s8h");
    w->winningHandString = QStringLiteral("a Straight Flush");
    w->losingHandString = QStringLiteral("Four Eights (hit)");
    w->seatsWon = std::move(rows);
    return w;
}

} // namespace

TEST(BBJWonDialogRules, LoserWinnerAndTies)
{
    // Has to run before the cases are built, because the expected tie text is looked up while the
    // list is being constructed.
    LocalizationHelper::init();
    using J = BadbeatJackpot;
    struct Case {
        const char* name;
        QList<std::shared_ptr<SeatWon>> rows;
        bool tied;
        const char* losingNickname;
        const char* losingHand;
        const char* winningHand;
        QString tie;
    };
    // Exactly one loser row supplies the nickname and the losing hand. With two, bob and eve, the
    // nickname is empty, the losing hand falls back to the hit's own and the tie text lists both
    // names. With none, the fallback is the same but there is no tie. For winners the last row
    // counts: "Flush" then "Royal" gives "Royal".
    const QList<Case> cases = {
        { "one loser, one winner",
            { row("bob", J::TYPE_LOSER, 6250, "Four Eights", "8s8h"), row("ann", J::TYPE_WINNER, 3125, "Straight Flush", "9hTh"),
                row("cid", J::TYPE_TABLE_SHARE, 1562.5), row("", J::TYPE_RESEED, 1562.5) },
            false, "bob", "Four Eights", "Straight Flush", {} },
        { "the last winner row gives the winning hand",
            { row("ann", J::TYPE_WINNER, 1, "Flush"), row("bob", J::TYPE_LOSER, 1, "Quads"), row("dee", J::TYPE_WINNER, 1, "Royal") },
            false, "bob", "Quads", "Royal", {} },
        { "two losers tie",
            { row("bob", J::TYPE_LOSER, 1, "Quads"), row("ann", J::TYPE_WINNER, 1, "Royal"), row("eve", J::TYPE_LOSER, 1, "Quads") },
            true, "", "Four Eights (hit)", "Royal", LocArg(QStringLiteral("bbjTie"), { QStringLiteral("2") }) + QStringLiteral(" bob, eve") },
        { "no loser row keeps the hit's own losing hand",
            { row("ann", J::TYPE_WINNER, 1, "Royal") }, false, "", "Four Eights (hit)", "Royal", {} },
        { "no rows at all", {}, false, "", "Four Eights (hit)", "a Straight Flush", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BBJWonDialog d;
        d.setup(hit(c.rows));
        EXPECT_EQ(d.isPlayersTied(), c.tied);
        EXPECT_EQ(d.losingNickname(), QString::fromLatin1(c.losingNickname));
        EXPECT_EQ(d.losingHandString(), QString::fromLatin1(c.losingHand));
        EXPECT_EQ(d.winningHandString(), QString::fromLatin1(c.winningHand));
        EXPECT_EQ(d.tieString(), c.tie);
        // Each row is kept, including the reseed row, which has no nickname.
        EXPECT_EQ(d.seatsWonListCollection()->count(), c.rows.size());
        EXPECT_EQ(d.title(), LocArg(QStringLiteral("bbjName"), { QStringLiteral("Monster Beat") }));
    }
    // The expected tie text above comes from the same lookup as the dialog's, so a translation
    // that dropped the number would still match there. This line checks that the count really
    // appears in it.
    EXPECT_TRUE(LocArg(QStringLiteral("bbjTie"), { QStringLiteral("2") }).contains(QLatin1Char('2')));
}

// ----- The real looks -----

class BBJLooks : public ::testing::Test {
protected:
    // The ScreenManager is a single shared instance, so one left by an earlier test is destroyed
    // before a new one is created on this scene's stage.
    void SetUp() override
    {
        ScreenManager::destroyInstance();
        sm = ScreenManager::create(scene.stage, HomeScreen::screenConfig());
    }
    // Runs after a failed ASSERT too, when a dialog or screen may still be open. Popups and
    // screens go first, then the manager, all while the stage still exists: `scene` is a member
    // and outlives this call.
    void TearDown() override
    {
        PopupManager::instance()->removeAllPopUps();
        sm->clearEverything();
        ScreenManager::destroyInstance();
    }
    // A missing item gives a visible marker instead of an empty string. Some tests expect an empty
    // label, and they would otherwise pass when the label does not exist.
    static QString textOf(QQuickItem* root, const QString& name)
    {
        QQuickItem* i = findIn(root, name);
        return i ? i->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    Scene scene { TALL_PHONE };
    ScreenManager* sm = nullptr;
};

TEST_F(BBJLooks, JackpotEventsUpdateTheBannerAndTheTableLabel)
{
    // The QML creates the banner and the label as properties of the root and binds a view to each.
    // The test then fetches both objects and sets them up from C++, so the same instances are
    // driven by events and drawn.
    QQuickItem* root = scene.make(QStringLiteral(
        "Column { width: parent.width; spacing: 20\n"
        "  property BBJLobby banner: BBJLobby {}\n"
        "  property BBJTable label: BBJTable {}\n"
        "  BBJLobbyView { id: b; width: parent.width; banner: parent.banner }\n"
        "  Rectangle { width: parent.width; height: 46; color: '#17181D'\n"
        "    BBJTableView { objectName: 'tableLabel'; anchors.centerIn: parent; widget: parent.parent.label } } }"));
    ASSERT_TRUE(root);
    auto* banner = root->property("banner").value<BBJLobby*>();
    auto* label = root->property("label").value<BBJTable*>();
    banner->setup(1, -1);
    label->setup(1, -1, 1, -1, 12);
    QQuickItem* bannerView = findIn(root, "bbjWidget");
    ASSERT_TRUE(bannerView);
    scene.settle();
    EXPECT_FALSE(bannerView->isVisible());
    // A hidden banner also has to give up its height, or it would leave a gap in the column.
    EXPECT_EQ(bannerView->height(), 0);

    addUpdate(jackpot(5, 1, -1, 125000, { 1 }, QStringLiteral("Mega Bad Beat")));
    // Covers game type 2 and not 1. The banner lists it, which brings up the chevrons, but the
    // table label was set up for game type 1 and stays with jackpot 5.
    addUpdate(jackpot(6, 1, -1, 4000, { 2 }, QStringLiteral("Omaha Beat")));
    scene.settle();
    EXPECT_TRUE(bannerView->isVisible());
    EXPECT_GT(bannerView->height(), 0);
    EXPECT_EQ(textOf(bannerView, "bbjLabel"), QStringLiteral("Mega Bad Beat"));
    EXPECT_EQ(textOf(bannerView, "amountLabel"), QStringLiteral("125,000"));
    EXPECT_TRUE(findIn(bannerView, "moreButton")->isVisible());
    QQuickItem* tableLabel = findIn(root, "tableLabel");
    EXPECT_TRUE(tableLabel->isVisible());
    EXPECT_EQ(textOf(tableLabel, "amountLabel"), QStringLiteral("125,000"));

    amountUpdate(5, 125310.75);
    scene.settle();
    EXPECT_EQ(textOf(bannerView, "amountLabel"), QStringLiteral("125,310.75"));
    EXPECT_EQ(textOf(tableLabel, "amountLabel"), QStringLiteral("125,310.75"));
    scene.save("bbj_banner_and_label");

    // The right chevron shows the next jackpot; the table keeps its own.
    scene.click(findIn(bannerView, "moreButton"));
    EXPECT_EQ(textOf(bannerView, "bbjLabel"), QStringLiteral("Omaha Beat"));
    EXPECT_EQ(textOf(tableLabel, "bbjLabel"), QStringLiteral("Mega Bad Beat"));

    // The last of the room's jackpots ends: both leave.
    removeReplace(jackpot(5), nullptr);
    // The two endings hit the views separately. The end of 5 takes away the label's jackpot, and
    // the end of 6, which the banner is showing, empties the banner's list.
    removeReplace(jackpot(6), nullptr);
    scene.settle();
    EXPECT_FALSE(bannerView->isVisible());
    EXPECT_EQ(bannerView->height(), 0);
    EXPECT_FALSE(tableLabel->isVisible());
}

TEST_F(BBJLooks, BannerTapOpensTheInformationScreenAndCloseReturns)
{
    QQuickItem* root = scene.make(QStringLiteral(
        "BBJLobbyView { width: parent.width; banner: BBJLobby {} }"));
    ASSERT_TRUE(root);
    auto* banner = root->property("banner").value<BBJLobby*>();
    banner->setup(1, -1);
    auto j = jackpot(5, 1, -1, 125310.75, { 1 }, QStringLiteral("Mega Bad Beat"));
    j->cardsToWin = QStringLiteral("9s9hAsKh4d");
    j->cardsToWinString = QStringLiteral("Aces full of Nines");
    addUpdate(j);
    scene.settle();
    banner->labelTriggered();
    QTest::qWait(20);
    scene.settle();
    ASSERT_EQ(sm->currentTag(), QStringLiteral("BBJInfo bbjID: 5"));
    QQuickItem* screen = sm->currentScreen();
    auto* info = qobject_cast<BBJInfo*>(ScreenManager::logicOf(screen));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->property("closeGroupName").toString(), ScreenConfigGroupNames::PUBLIC_LOBBY);
    EXPECT_EQ(textOf(screen, "titleLabel"), LocArg(QStringLiteral("bbjName"), { QStringLiteral("Mega Bad Beat") }));
    EXPECT_EQ(info->property("pageViewWidth").toDouble(), scene.stage->width() - 20);
    // Index 2 is the third pair of "9s9hAsKh4d".
    EXPECT_EQ(info->card(2)->code(), QStringLiteral("As"));
    amountUpdate(5, 126000);
    scene.settle();
    EXPECT_EQ(textOf(screen, "amountLabel"), QStringLiteral("126,000"));
    scene.save("bbj_info_1_amount");

    auto* pages = findIn(screen, "scrollContainer");
    ASSERT_TRUE(pages);
    for (int page = 1; page < 4; ++page) {
        pages->setProperty("currentIndex", page);
        // Gives the page change time to finish, so that the screenshot shows the new page at rest.
        // Page 0 was saved above, so the loop writes files 2 to 4.
        for (int i = 0; i < 30; ++i)
            scene.settle();
        QTest::qWait(300);
        scene.save(QStringLiteral("bbj_info_%1").arg(page + 1));
    }
    EXPECT_EQ(findIn(screen, "pageIndicator")->property("currentIndex").toInt(), 3);

    // Opened again from a table: the same screen, with its first close group.
    BBJInfo::open(j, ScreenConfigGroupNames::TABLE);
    // The tag is made from the jackpot's id alone, so opening with another close group still finds
    // the screen that is already there.
    EXPECT_EQ(sm->currentScreen(), screen);
    EXPECT_EQ(info->property("closeGroupName").toString(), ScreenConfigGroupNames::PUBLIC_LOBBY);

    scene.click(findIn(screen, "closeIcon"));
    QTest::qWait(20);
    scene.settle();
    EXPECT_NE(sm->currentTag(), QStringLiteral("BBJInfo bbjID: 5"));
}

TEST_F(BBJLooks, WonDialogShowsTheHandsAndOneRowPerAward)
{
    using J = BadbeatJackpot;
    // The rows split the 12,500 by the record's percentages: 50% is 6250 and 25% is 3125. The two
    // table share rows carry 1562.5 each.
    QQuickItem* dialog = BBJWonDialog::open(hit({ row("bob", J::TYPE_LOSER, 6250, "Four Eights", "8s8h"),
        row("ann", J::TYPE_WINNER, 3125, "Straight Flush", "9hTh"), row("cid", J::TYPE_TABLE_SHARE, 1562.5),
        row("dee", J::TYPE_TABLE_SHARE, 1562.5) }));
    ASSERT_TRUE(dialog);
    scene.settle();
    EXPECT_TRUE(PopupManager::instance()->isModal(dialog));
    // 420 wide as designed, fitted into the tall phone's 412 with a margin.
    EXPECT_EQ(dialog->width(), 412 - 2 * 8);
    EXPECT_EQ(dialog->height(), 280);
    EXPECT_EQ(textOf(dialog, "amountLabel"), QStringLiteral("12,500"));
    // Comes from the single loser row. The hit's own text would read "Four Eights (hit)".
    EXPECT_EQ(textOf(dialog, "losingHandLabel"), QStringLiteral("Four Eights"));
    EXPECT_EQ(textOf(dialog, "winningHandLabel"), QStringLiteral("Straight Flush"));
    EXPECT_FALSE(findIn(dialog, "tieLabel")->isVisible());
    scene.save("bbj_won_1_hands");

    findIn(dialog, "scrollContainer")->setProperty("currentIndex", 1);
    QTest::qWait(300);
    scene.settle();
    QQuickItem* list = findIn(dialog, "listSeatsWon");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), 4);
    // findIn returns one item although each row has a nickname label. The checks below expect it
    // to belong to the first row, bob's.
    QQuickItem* firstNick = findIn(list, "nicknameLabel");
    ASSERT_TRUE(firstNick);
    EXPECT_EQ(firstNick->property("text").toString(), QStringLiteral("bob"));
    EXPECT_EQ(textOf(list, "typeLabel"), Loc(QStringLiteral("BBJ_TYPE_LOSER")));
    EXPECT_EQ(textOf(list, "handLabel"), QStringLiteral("Four Eights (8s8h)"));
    scene.save("bbj_won_2_rows");

    scene.click(Scene::child(dialog, "closeIcon"));
    EXPECT_EQ(PopupManager::instance()->count(), 0);
}

TEST_F(BBJLooks, RendererClearsWithoutDataOrOwner)
{
    QQuickItem* r = scene.make(QStringLiteral(
        "BBJSeatWon_ItemRenderer { width: 400; padding: 4\n"
        "  rowData: ({ nickname: 'bob', type: 1, typeString: 'Loser', amountString: '10', handLabelString: 'Quads (8s8h)' }) }"));
    ASSERT_TRUE(r);
    EXPECT_EQ(textOf(r, "nicknameLabel"), QString()); // no owning list yet
    // The renderer fills its labels once it has both an owner and data. The stage serves as the
    // owner here, so no list has to be built.
    r->setProperty("owner", QVariant::fromValue<QObject*>(scene.stage));
    scene.settle();
    EXPECT_EQ(textOf(r, "nicknameLabel"), QStringLiteral("bob"));
    EXPECT_EQ(textOf(r, "amountLabel"), QStringLiteral("10"));
    // An invalid QVariant reaches QML as undefined, which is the case of a row that has lost its
    // data. The labels have to become empty and not keep bob's values.
    r->setProperty("rowData", QVariant());
    scene.settle();
    EXPECT_EQ(textOf(r, "handLabel"), QString());
}
