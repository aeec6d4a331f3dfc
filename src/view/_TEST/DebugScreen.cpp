/*
 * Runs a developer panel from a single table of operations, each joining a lookup name and a
 * caption to a callable. operationRows() hands out the name and caption pairs, and run() takes a
 * name back, finds its entry and calls it with the current screen. Many entries open a screen
 * through openConfig() or place a view on the root, with fixed sample arguments; the longer ones
 * are methods further down. The sample jackpot and sample hit are built in memory, so their
 * dialogs can be opened without a real win.
 */
#include "view/_TEST/DebugScreen.h"

#include "bbj/BadbeatJackPotWon.h"
#include "bbj/BadbeatJackpot.h"
#include "bbj/SeatWon.h"
#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"
#include "view/HomeScreen.h"
#include "view/_TEST/DevScreenLogic.h"
#include "view/bbj/BBJInfo.h"
#include "view/bbj/BBJWonDialog.h"
#include "view/dialog/handHistory/HandHistory.h"
#include "view/dialog/handHistory/HandHistoryForPeriod.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/reporting/rakeDetail/PRReporting_ViewRakeDetail.h"
#include "view/table/RingGameTableView.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace felt {

namespace {

// The default threshold is warning, so the debug message in run() stays silent until this category
// is enabled in the logging rules.
Q_LOGGING_CATEGORY(lcDebugScreen, "felt.debugScreen", QtWarningMsg)

void openConfig(const ScreenConfigPtr& config)
{
    // With no screen manager the request is dropped silently, so callers here need no check of
    // their own.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(config);
}

// The name is the key that run() compares, so it must be unique and stay stable, while the caption
// can be reworded freely. The callable receives the screen because two entries need its instance
// methods; the others ignore the argument.
struct Operation {
    QString name;
    QString caption; // the developer's name of it, the same in every language
    std::function<void(DebugScreen*)> run;
};

// Every operation of the panel, in the panel's order.
const QList<Operation>& table()
{
    // Built once, on the first call, and shared by reference afterwards. Only the callables are
    // stored, so configs and sample objects are created when an operation runs, not when the table
    // is built.
    static const QList<Operation> ops = {
        { QStringLiteral("homeScreenButton_triggeredHandler"), QStringLiteral("Home screen"),
            [](DebugScreen*) { openConfig(HomeScreen::screenConfig()); } },
        { QStringLiteral("debugLocalizationButton_triggeredHandler"), QStringLiteral("Debug Localization"),
            [](DebugScreen*) {
                // The string must equal the tag that DebugLocalization sets on itself, and the
                // three arguments repeat those of its own screenConfig(); change both places
                // together.
                openConfig(DevScreenLogic::config(QStringLiteral("DebugLocalization"), ScreenConfigGroupNames::TESTING, false));
            } },
        { QStringLiteral("SimplePanelScreen_triggeredHandler"), QStringLiteral("SimplePanelScreen"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("SimplePanelScreenView")); } },
        { QStringLiteral("testValidationButton_triggeredHandler"), QStringLiteral("TEST_Validation"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_ValidationView")); } },
        { QStringLiteral("testLoadingButton_triggeredHandler"), QStringLiteral("TEST_Loading"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_LoadingView")); } },
        { QStringLiteral("testIconsButton_triggeredHandler"), QStringLiteral("TEST_Icons"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_IconsView")); } },
        { QStringLiteral("testSaveProgressButton_triggeredHandler"), QStringLiteral("TEST_SaveProgressService"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_SaveProgressServiceView")); } },
        { QStringLiteral("testDataServiceButton_triggeredHandler"), QStringLiteral("TEST_DataService"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_DataServiceView")); } },
        { QStringLiteral("testDialogButton_triggeredHandler"), QStringLiteral("TEST_Dialog"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_DialogView")); } },
        { QStringLiteral("testPopupButton_triggeredHandler"), QStringLiteral("TEST_Popups"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_PopupsView")); } },
        { QStringLiteral("testStackScreenNavigatorButton_triggeredHandler"), QStringLiteral("TEST_StackScreenNavigator"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_StackScreenNavigatorView")); } },
        { QStringLiteral("testTableChatButton_triggeredHandler"), QStringLiteral("TEST_TableChat"),
            [](DebugScreen*) {
                openConfig(DevScreenLogic::config(QStringLiteral("TEST_TableChat"), ScreenConfigGroupNames::TESTING, false));
            } },
        { QStringLiteral("betPanelTestButton_triggeredHandler"), QStringLiteral("TEST_BetPanel"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_BetPanelView")); } },
        { QStringLiteral("seatPanelTestButton_triggeredHandler"), QStringLiteral("TEST_SeatTest"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_SeatTestView")); } },
        { QStringLiteral("chipTestButton_triggeredHandler"), QStringLiteral("TEST_ChipTest"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_ChipTestView")); } },
        { QStringLiteral("tableTest2Button_triggeredHandler"), QStringLiteral("TEST_PokerTableContainer"),
            [](DebugScreen*) { DevTools::placeOnRoot(QStringLiteral("TEST_PokerTableContainerView")); } },
        { QStringLiteral("avatarTestButton_triggeredHandler"), QStringLiteral("TEST_Avatar"),
            [](DebugScreen*) {
                DevTools::placeOnRoot(QStringLiteral("TEST_AvatarView"),
                    { { QStringLiteral("avatar"), LocalPlayer::avatar.isNull() ? QString() : LocalPlayer::avatar } });
            } },
        { QStringLiteral("BBJInfoDialog_PanelScreen_triggeredHandler"), QStringLiteral("BBJInfo (sample jackpot)"),
            [](DebugScreen*) { openConfig(BBJInfo::screenConfig(DebugScreen::sampleJackpot(), ScreenConfigGroupNames::TESTING)); } },
        { QStringLiteral("BBJWonDialog_PanelScreen_triggeredHandler"), QStringLiteral("BBJWonDialog (sample hit)"),
            [](DebugScreen*) { BBJWonDialog::open(DebugScreen::sampleHit()); } },
        { QStringLiteral("HandHistoryDialog_PanelScreen_triggeredHandler"), QStringLiteral("HandHistory (table 5, hand 1)"),
            [](DebugScreen*) {
                // The last two numbers are the table and hand that the caption promises, so 5 and
                // 1 here go with "table 5, hand 1". Captions are plain text and do not follow the
                // arguments when these change.
                openConfig(HandHistory::screenConfig(GameConstants::ROOM_TYPE____PUBLIC_LOBBY, -1, GameConstants::HOLDEM_LIMIT,
                    -1, 5, 1, ScreenConfigGroupNames::PUBLIC_LOBBY));
            } },
        { QStringLiteral("HandHistoryForPeriodDialog_PanelScreen_triggeredHandler"), QStringLiteral("HandHistoryForPeriod (Public Room)"),
            [](DebugScreen*) {
                openConfig(HandHistoryForPeriod::screenConfig(GameConstants::ROOM_TYPE____PUBLIC_LOBBY, -1, QStringLiteral("Public Room")));
            } },
        { QStringLiteral("PRsFinishedDialog_PanelScreen_triggeredHandler"), QStringLiteral("PRsFinished (private rooms)"),
            [](DebugScreen*) { openConfig(PRsFinished::screenConfig(GameConstants::ROOM_TYPE____PRIVATE_ROOM)); } },
        { QStringLiteral("PRReporting_PlayersStatsDialog_PanelScreen_triggeredHandler"), QStringLiteral("PRReporting_PlayersStats (league 30)"),
            [](DebugScreen*) {
                // League 30 is a fixed ID, repeated by hand in the caption.
                openConfig(PRReporting_PlayersStats::screenConfig(
                    QStringLiteral("TEST NAME"), GameConstants::ROOM_TYPE____LEAGUE, 30));
            } },
        { QStringLiteral("PRReporting_ViewRake_triggeredHandler"), QStringLiteral("PRReporting_ViewRake (room 27)"),
            [](DebugScreen*) { openConfig(PRReporting_ViewRakeDetail::screenConfig(GameConstants::ROOM_TYPE____PRIVATE_ROOM, 27)); } },
        { QStringLiteral("PRCashoutHistoryHostDialog_PanelScreen_triggeredHandler"), QStringLiteral("PRCashoutHistoryHost (room 27)"),
            [](DebugScreen*) {
                openConfig(PRCashoutHistoryHost::screenConfig(GameConstants::ROOM_TYPE____PRIVATE_ROOM, 27, QStringLiteral("Reporting Test")));
            } },
        { QStringLiteral("PRCashoutDialog_triggeredHandler"), QStringLiteral("PRCashoutDialog (league 59)"),
            [](DebugScreen*) { PRCashoutDialog::pop(GameConstants::ROOM_TYPE____LEAGUE, 59, QStringLiteral("League Name 132")); } },
        { QStringLiteral("PRCashoutHistory_triggeredHandler"), QStringLiteral("PRCashoutHistory (room 27)"),
            [](DebugScreen*) {
                openConfig(PRCashoutHistory::screenConfig(GameConstants::ROOM_TYPE____PRIVATE_ROOM, 27, QStringLiteral("Reporting Test")));
            } },
        { QStringLiteral("PRReporting_ViewBBJResults_triggeredHandler"), QStringLiteral("PRReporting_ViewBBJResults (room 62, jackpot 1)"),
            [](DebugScreen*) {
                // Room 62 and jackpot 1 are fixed as well; the room name is only sample text
                // passed along with them.
                openConfig(PRReporting_ViewBBJResults::screenConfig(GameConstants::ROOM_TYPE____PRIVATE_ROOM, 62, QStringLiteral("Room Name 1337"), 1));
            } },
        { QStringLiteral("viewTableButton_triggeredHandler"), QStringLiteral("Random public cash table"),
            [](DebugScreen* s) { s->viewTableButton_triggeredHandler(); } },
        { QStringLiteral("destroyContextButton_triggeredHandler"), QStringLiteral("Destroy the display's context"),
            [](DebugScreen* s) { s->destroyContextButton_triggeredHandler(); } },
        { QStringLiteral("debugTourneyDialog"), QStringLiteral("DEBUG_TourneyRegisterUnregisterDialog (first tournament row)"),
            [](DebugScreen*) { DebugScreen::debugTourneyDialog(); } },
    };
    return ops;
}

} // namespace

DebugScreen::DebugScreen(QObject* parent)
    : ScreenLogic(parent)
{
}

DebugScreen::~DebugScreen() { dispose(); }

ScreenConfigPtr DebugScreen::screenConfig()
{
    // The tag and group given here are the same pair that closeIcon_onClick() passes to close(),
    // and the tag is also what creationComplete() uses to end the loading animation. Changing one
    // place alone would leave the manager looking for another screen.
    return std::make_shared<ScreenConfig>(QStringLiteral("DebugScreenView"), getTag(), getGroupName(), false);
}

void DebugScreen::open() { openConfig(screenConfig()); }

const QStringList& DebugScreen::keyboardScreens()
{
    // Position matters: openKeyboardScreen() takes an index into this list, so 0 opens the "Dry"
    // screen and 6 opens "DryAnchorScrolling". Inserting a name in the middle shifts the indexes
    // after it.
    static const QStringList names = {
        QStringLiteral("TEST_KeyboardIssue_Dry"),
        QStringLiteral("TEST_KeyboardIssue_DryScrolling"),
        QStringLiteral("TEST_KeyboardIssue_DryScrollingExplicitWidth"),
        QStringLiteral("TEST_KeyboardIssue_DryScrollingDeclarations"),
        QStringLiteral("TEST_KeyboardIssue_DryAnchor"),
        QStringLiteral("TEST_KeyboardIssue_DryScrollingExplicitWidth999"),
        QStringLiteral("TEST_KeyboardIssue_DryAnchorScrolling"),
    };
    return names;
}

void DebugScreen::openKeyboardScreen(int index)
{
    // Rejects a negative index and one equal to the size, so with seven names 7 is ignored and 6
    // is the last that opens.
    if (index < 0 || index >= keyboardScreens().size())
        return;
    const QString& name = keyboardScreens()[index];
    openConfig(DevScreenLogic::config(name, ScreenConfigGroupNames::PUBLIC_LOBBY, false));
}

const QStringList& DebugScreen::operations()
{
    // Filled by a lambda that is called on the spot, once. The copy cannot go stale because the
    // table it reads is constant.
    static const QStringList names = [] {
        QStringList out;
        for (const Operation& o : table())
            out << o.name;
        return out;
    }();
    return names;
}

QVariantList DebugScreen::operationRows() const
{
    QVariantList out;
    for (const Operation& o : table())
        out.append(QVariant(QStringList { o.name, o.caption }));
    return out;
}

void DebugScreen::run(const QString& operation)
{
    // A linear search that stops at the first match, so a second entry with the same name could
    // never be reached. The comparison is exact and case-sensitive.
    for (const Operation& o : table())
        if (o.name == operation) {
            o.run(this);
            // Leaves at once, so that the message below is reached only when no name matched.
            return;
        }
    qCDebug(lcDebugScreen) << "no operation" << operation;
}

void DebugScreen::creationComplete()
{
    // The base class finishes its own creation step first; the loading animation is removed only
    // after that.
    ScreenLogic::creationComplete();
    if (ScreenManager* sm = ScreenManager::instance())
        sm->removeScreenLoadingAnimation(getTag());
    LobbyEventDispatcher::dispatch_MINI_STATS_POLL_REQUEST(6, 10);
}

void DebugScreen::closeIcon_onClick()
{
    // The alert is requested before the close, and it appears for the back button as well, because
    // backPressed() ends up here.
    UIHelper::alert(QStringLiteral("click"), QStringLiteral("click"));
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

void DebugScreen::upSkinButton() { UIHelper::alert(QStringLiteral("upSkinButton"), QStringLiteral("click")); }

void DebugScreen::upSkinButton2() { UIHelper::alert(QStringLiteral("upSkinButton2"), QStringLiteral("click")); }

void DebugScreen::backPressed()
{
    // The action is handed to the dispatcher and may run after this screen is destroyed. Capturing
    // a QPointer instead of the bare pointer makes it null in that case, and the action then does
    // nothing.
    QPointer<DebugScreen> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->closeIcon_onClick();
    }));
}

void DebugScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

void DebugScreen::viewTableButton_triggeredHandler()
{
    // The public lobby is looked up with room ID -1, the same value that the sample jackpot and
    // the tournament dialog use for it. If there is no lobby, the operation ends quietly.
    const auto lobby = LobbyFactory::getLobby(GameConstants::ROOM_TYPE____PUBLIC_LOBBY, -1);
    if (!lobby)
        return;
    const auto& rows = lobby->ring.getTables();
    if (rows.isEmpty())
        return;
    // The bounds are the first and last index: five rows give 0 and 4. The empty list has to be
    // turned away beforehand, since it would give an upper bound of -1.
    const qint32 tableID = rows[Utils::randomInt(0, int(rows.size()) - 1)]->tableID;
    // The random draw only yields a table ID; the row is then found again by that ID. If two rows
    // carried the same ID, the first in the list would be opened whichever was drawn. Holding the
    // row by shared pointer keeps it alive through the rest of the method.
    std::shared_ptr<LobbyRingGameTableModel> row;
    for (const auto& r : rows)
        if (r->tableID == tableID) {
            row = r;
            break;
        }
    // A table is opened only if a connection for its server address already exists; this method
    // does not try to make one.
    if (!row || !ServerConnectionManager::getConnection(row->IP_Port))
        return;
    // Reuses a controller already registered for this table, so opening the same table twice does
    // not add another. The lookup values (game type, -1 and table ID) are the same ones given to
    // the constructor and to the view's config, and they must stay equal for the later lookup to
    // hit. Registration comes before the view is opened.
    if (!TableControllerFactory::getController(row->gameTypeID, -1, row->tableID))
        TableControllerFactory::addController(std::make_shared<TableController>(row->IP_Port, row->roomTypeID,
            row->roomID, row->gameTypeID, -1, row->tableID, row->maxTablePlayers,
            GameConstants::getNumCardsToDeal(row->gameTypeID)));
    openConfig(RingGameTableView::screenConfig(row->roomTypeID, row->roomID, row->gameTypeID, -1, row->tableID, row->tableName()));
}

void DebugScreen::destroyContextButton_triggeredHandler()
{
    QQuickItem* v = view();
    // Null both when the screen has no view and when the view is not in a window; either way there
    // is nothing to hide.
    QPointer<QQuickWindow> window = v ? v->window() : nullptr;
    if (!window)
        return;
    // A hidden window whose scene graph is not kept is invalidated when its
    // resources are released (a render loop that can't drop it keeps it).
    const bool persistent = window->isPersistentSceneGraph();
    // The earlier setting is saved just above, because this change is only for the duration of the
    // test and the timer puts it back.
    window->setPersistentSceneGraph(false);
    window->hide();
    window->releaseResources();
    // The window is the timer's context object, so the callback is dropped if the window is
    // destroyed during the wait, and the lambda can use the pointer without testing it. It does
    // not capture the screen, so the window comes back even if this screen is gone by then.
    QTimer::singleShot(CONTEXT_LOST_MS, window, [window, persistent] {
        // Restored before show(), so the window is visible again only with its former setting in
        // place.
        window->setPersistentSceneGraph(persistent);
        window->show();
    });
}

QQuickItem* DebugScreen::debugTourneyDialog()
{
    const auto lobby = LobbyFactory::getLobby(GameConstants::ROOM_TYPE____PUBLIC_LOBBY, -1);
    if (!lobby)
        return nullptr;
    // Takes the first sit-and-go row and falls back to the first multi-table row only when the
    // former list is empty. With both lists empty the pointer stays null and no dialog is created.
    std::shared_ptr<LobbyTourneyGridRowModel> row;
    if (!lobby->sng.rows().isEmpty())
        row = lobby->sng.rows().first();
    else if (!lobby->mtt.rows().isEmpty())
        row = lobby->mtt.rows().first();
    if (!row)
        return nullptr;
    QQuickItem* dialog = PopupManager::instance()->pop(QStringLiteral("DEBUG_TourneyRegisterUnregisterDialog"));
    // The dialog's setup function is called by name at run time, so renaming it or changing its
    // three parameters in QML is not caught by the compiler. The arguments travel as QVariant
    // because that is the parameter type of untyped QML functions.
    if (dialog)
        QMetaObject::invokeMethod(dialog, "setup", Q_ARG(QVariant, row->gameTypeID), Q_ARG(QVariant, row->tournamentID),
            Q_ARG(QVariant, row->IP_Port));
    return dialog;
}

std::shared_ptr<BadbeatJackpot> DebugScreen::sampleJackpot()
{
    // A new object on each call, so a dialog that modifies its jackpot does not affect the next
    // one opened.
    auto j = std::make_shared<BadbeatJackpot>();
    j->id = 1;
    j->bbjName = QStringLiteral("My BBJ Name");
    j->description = QStringLiteral("This is the description for the BBJ. Would you like to know more?");
    j->isLive = true;
    // Milliseconds since the epoch as a double, which holds whole numbers of this size exactly.
    j->dateCreated = double(QDateTime::currentMSecsSinceEpoch());
    j->roomTypeID = GameConstants::ROOM_TYPE____PUBLIC_LOBBY;
    j->roomID = -1;
    // The three shares are chosen to add up to the whole: 60 + 30 + 10 = 100. Keep that sum when
    // editing them.
    j->loserPercentage = 60;
    j->winnerPercentage = 30;
    j->tableSharePercentage = 10;
    // Not a number stands for "no value" here, as opposed to zero. NaN compares unequal even to
    // itself, so code reading this field has to test it with qIsNaN() and not with ==.
    j->reseedPercentage = qQNaN();
    // Cards are written as two characters each, rank then suit, so ten characters make the
    // five-card hand 5s 5h As Kh 4d.
    j->minCardsToWin = QStringLiteral("5s5hAsKh4d");
    j->isRenew = true;
    j->gameTypeIDs = { GameConstants::HOLDEM_NO_LIMIT, GameConstants::HOLDEM_LIMIT, GameConstants::OMAHA_POT_LIMIT };
    j->currentBBJAmount = 1000;
    j->cardsToWin = QStringLiteral("9s9hAsKh4d");
    // Written by hand to describe cardsToWin above (9s 9h with As as the highest side card);
    // nothing derives it, so change the two together.
    j->cardsToWinString = QStringLiteral("Pair of Nines with Ace kicker");
    return j;
}

std::shared_ptr<BadbeatJackPotWon> DebugScreen::sampleHit()
{
    auto w = std::make_shared<BadbeatJackPotWon>();
    w->id = -1;
    // The winner's value is the larger one, 2227819 against 2227810. Both numbers are repeated in
    // the seats below and must match there.
    w->winningHandValue = 2227819;
    w->losingHandValue = 2227810;
    w->winningCards = QStringLiteral("8sJs");
    w->losingCards = QStringLiteral("2d2h");
    // The hands fit one shared board: both use 6c 6h 6d, the winner adds Js from hand to Jd on the
    // board, and the loser plays the pocket pair 2d 2h. The winner's 8s is left out of the best
    // five.
    w->winningBest5Cards = QStringLiteral("6c6h6dJsJd");
    w->losingBest5Cards = QStringLiteral("6c6h6d2d2h");
    w->winningHandString = QStringLiteral("a Full House, Sixes over Jacks");
    w->losingHandString = QStringLiteral("a Full House, Sixes over Twos");
    // A separate copy of the sample jackpot, not the object that the jackpot info entry shows.
    w->bbjModel = sampleJackpot();
    // The losing seat comes first and the winning seat second. Their cards, best hands,
    // descriptions and values repeat the fields above, so an edit to the sample has to be made in
    // both places.
    w->seatsWon = {
        SeatWon::create(QStringLiteral("Bot123"), BadbeatJackpot::TYPE_LOSER, 2538, QStringLiteral("2d2h"),
            QStringLiteral("6c6h6d2d2h"), QStringLiteral("a Full House, Sixes over Twos"),
            QStringLiteral("Full House, Sixes over Twos"), 2227810),
        SeatWon::create(QStringLiteral("Bot456"), BadbeatJackpot::TYPE_WINNER, 1522, QStringLiteral("8sJs"),
            QStringLiteral("6c6h6dJsJd"), QStringLiteral("a Full House, Sixes over Jacks"),
            QStringLiteral("Full House, Sixes over Jacks"), 2227819),
    };
    return w;
}

} // namespace felt
