/*
 * Runs the hero's action prompt at one table: which buttons show, how large the bet is and what is
 * sent to the server. The setup functions store the table's ids and switch m_state, a string from
 * which the show functions work out the visible buttons. Sizing input changes m_myBet, and most
 * clicks go through makeMove(), which sends over the table's connection and then closes the prompt
 * in playerMoved(). A timer closes an unanswered prompt, and the counter m_turn keeps late answers
 * to the fold question from acting on a newer prompt.
 */
#include "view/table/misc/BetPanel.h"

#include "constants/GameConstants.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GameIDResponse.h"
#include "network/ServerConnection.h"
#include "platform/FrameClock.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Texts.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/misc/BetPanelNLControls.h"
#include "network/MessageDispatcher.h"

#include <QVariantMap>

#include <cmath>

namespace felt {

namespace {
BetPanel::ConfirmOpener& confirmOpener()
{
    // Shared by all panels; while it is empty, foldClicked() opens the standard yes/no dialog.
    static BetPanel::ConfirmOpener opener;
    return opener;
}
} // namespace

void BetPanel::setConfirmOpener(ConfirmOpener opener)
{
    confirmOpener() = std::move(opener);
}

const QList<BetPanel::DealersChoiceEntry>& BetPanel::DEALERS_CHOICE_AC__REGULAR()
{
    static const QList<DealersChoiceEntry> list{
        {QStringLiteral("Limit Holdem"), GameConstants::HOLDEM_LIMIT},
        {QStringLiteral("PL Holdem"), GameConstants::HOLDEM_POT_LIMIT},
        {QStringLiteral("NL Holdem"), GameConstants::HOLDEM_NO_LIMIT},
        {QStringLiteral("Limit Omaha"), GameConstants::OMAHA_LIMIT},
        {QStringLiteral("PL Omaha"), GameConstants::OMAHA_POT_LIMIT},
        {QStringLiteral("Limit Omaha Hi/Lo"), GameConstants::OMAHA_HI_LO_8},
        {QStringLiteral("PL Omaha Hi/Lo"), GameConstants::OMAHA_HI_LO_8_POT_LIMIT},
        {QStringLiteral("NL Omaha Hi/Lo"), GameConstants::OMAHA_HI_LO_8_NO_LIMIT},
    };
    return list;
}

const QList<BetPanel::DealersChoiceEntry>& BetPanel::DEALERS_CHOICE_AC__NLH_PLO()
{
    static const QList<DealersChoiceEntry> list{
        {QStringLiteral("NL Holdem"), GameConstants::HOLDEM_NO_LIMIT},
        {QStringLiteral("PL Omaha"), GameConstants::OMAHA_POT_LIMIT},
    };
    return list;
}

BetPanel::BetPanel(QObject* parent)
    : QObject(parent)
    , m_controls(new BetPanelNLControls(this))
{
    // The controls are a child of the panel, so they are destroyed with it and this back pointer
    // does not outlive its target.
    m_controls->betPanel = this;
    m_raiseTo = Texts::locArg(QStringLiteral("RaiseToX"), {QStringLiteral("0")});
    LocListenerAdd(this);
}

BetPanel::~BetPanel()
{
    // The pending callback and any open question belong to this panel, so both are ended before
    // its members go away.
    cancelTimer();
    closeFoldConfirm();
}

// ----- small helpers -----

bool BetPanel::isCentValue(double n)
{
    // Judged on the written number: "2.5" has a non-zero part after the point and counts, while
    // "3" and "3.0" do not.
    const QString text = Utils::numberText(n);
    const int dot = int(text.indexOf(QLatin1Char('.')));
    if (dot < 0)
        return false;
    return text.mid(dot + 1).toDouble() > 0;
}

double BetPanel::roundFixed(double value, int decimals)
{
    // Only 2 keeps hundredths; every other value of decimals rounds to whole units, so 2.5 becomes
    // 3.
    const double p = decimals == 2 ? 100.0 : 1.0;
    // Halves up; the nudge keeps 0.5 written as 0.49999... from rounding down.
    return std::floor(value * p + 0.5 + 1e-9) / p;
}

bool BetPanel::isChipsGame() const
{
    return GameConstants::isTournamentStructure(m_gameTypeID) || GameConstants::isSitnGoStructure(m_gameTypeID);
}

QString BetPanel::myBetString() const { return Utils::formatChipsFIXED(m_myBet); }
QString BetPanel::currentBetString() const { return Utils::formatChipsFIXED(m_currentBet); }
QString BetPanel::callAmountString() const { return Utils::formatChipsFIXED(m_callAmount, m_callAmount >= 1000); }

// Maps a posting state to its move. The "Ante" ending is dropped first, so "postSB" and
// "postSBAnte" give the same move. -1 means the state is not a posting prompt, and callers test
// for it.
int BetPanel::postMoveOf(const QString& state)
{
    QString s = state;
    if (s.endsWith(QLatin1String("Ante")))
        s.chop(4);
    if (s == QLatin1String("postSB")) return GameConstants::move_POST_SB;
    if (s == QLatin1String("postBB")) return GameConstants::move_POST_BB;
    if (s == QLatin1String("postNewBB")) return GameConstants::move_POST_NEW_PLAYER_BB;
    if (s == QLatin1String("postMissedSB")) return GameConstants::move_POST_DEAD_SB;
    if (s == QLatin1String("postMissedBB")) return GameConstants::move_POST_MISSED_BB;
    if (s == QLatin1String("postMissedSBandBB")) return GameConstants::move_POST_MISSED_SB_AND_BB;
    return -1;
}

// Lists the betting states exactly. The other show functions require this one first, so their
// loose text matches cannot fire on a state such as "fastFold".
bool BetPanel::showFold() const
{
    static const QStringList states{QStringLiteral("nlBetCheckFold"), QStringLiteral("nlBetCheckFoldextra"),
        QStringLiteral("nlCallFold"), QStringLiteral("nlRaiseCallFold"), QStringLiteral("nlRaiseCheckFold"),
        QStringLiteral("limitBetCheckFold"), QStringLiteral("limitCallFold"), QStringLiteral("limitRaiseCallFold"),
        QStringLiteral("limitRaiseCheckFold")};
    return states.contains(m_state);
}
// The "extra" ending needs its own test because it follows "CheckFold" in the name.
bool BetPanel::showCheck() const
{
    return showFold() && (m_state.endsWith(QLatin1String("CheckFold")) || m_state.endsWith(QLatin1String("CheckFoldextra")));
}
bool BetPanel::showCall() const { return showFold() && m_state.endsWith(QLatin1String("CallFold")); }
bool BetPanel::showBet() const { return showFold() && m_state.contains(QLatin1String("BetCheckFold")); }
// The words in the state name combine: "nlRaiseCallFold" shows fold, call and raise, and
// "nlBetCheckFoldextra" shows fold, check and bet.
bool BetPanel::showRaise() const { return showFold() && m_state.contains(QLatin1String("Raise")); }

QString BetPanel::postingLabelText() const
{
    if (postMoveOf(m_state) < 0)
        return {};
    // The state name doubles as the text key, so a new posting state needs a text under the same
    // name.
    return Texts::locArg(m_state, {Utils::shownNumber(m_postBlindAmount)});
}

QVariantList BetPanel::dealersChoiceList() const
{
    QVariantList out;
    for (const auto& e : m_dealersChoice)
        out.append(QVariantMap{{QStringLiteral("label"), e.label}, {QStringLiteral("gameID"), e.gameID}});
    return out;
}

void BetPanel::setDealersChoiceSelectedIndex(int i)
{
    // -1 is accepted and means no game is selected; dealersChoiceChooseClicked() then sends
    // nothing.
    if (i < -1 || i >= m_dealersChoice.size() || i == m_dcSelected)
        return;
    m_dcSelected = i;
    emit stateChanged();
}

// Every change of prompt passes through here, which keeps the panel and its controls in the same
// state. The signal goes out even when the state is unchanged, because the amounts behind it may
// be new. A running timer is left alone.
void BetPanel::setState(const QString& state)
{
    // Whatever prompt the confirmation belonged to is over.
    closeFoldConfirm();
    m_state = state;
    m_controls->setCurrentStateVesk(state);
    emit stateChanged();
}

void BetPanel::storeIds(int gameTypeID, int gameTourneyID, int tableID, int heroSeat)
{
    // These four ids are used for the connection lookup and in every message, so a setup must
    // store them before anything that may send.
    m_gameTypeID = gameTypeID;
    m_gameTourneyID = gameTourneyID;
    m_tableID = tableID;
    m_heroSeat = heroSeat;
}

void BetPanel::startTimer(int seconds)
{
    // One timer at a time: without this, the deadline of an earlier prompt could close the new
    // one.
    cancelTimer();
    m_timer = FrameClock::instance()->delayedCall(std::max(0, seconds), [this] {
        // The call has already fired, so its id is dropped before the state changes. Expiry sends
        // no move; it only hides the prompt.
        m_timer = 0;
        setState(QStringLiteral("none"));
    }, this);
}

void BetPanel::cancelTimer()
{
    if (m_timer) {
        FrameClock::instance()->cancel(m_timer);
        m_timer = 0;
    }
}

void BetPanel::closeFoldConfirm()
{
    // Raising the counter first makes answers and destroyed handlers from the earlier question
    // stale, even if removing the box triggers them.
    ++m_turn;
    m_confirmOpen = false;
    if (m_confirm) {
        QQuickItem* box = m_confirm;
        // Cleared before the removal so that code run by it no longer finds the box here.
        m_confirm = nullptr;
        if (PopupManager::instance()->isPopUp(box))
            PopupManager::instance()->removePopUp(box);
    }
}

void BetPanel::setMyBet(double v)
{
    m_myBet = v;
    emit amountsChanged();
}

void BetPanel::updateRaiseCaption()
{
    // The caption shows the total, own bet plus current bet: 20 on top of 10 reads as 30, while
    // raiseToClicked() sends the 20.
    m_raiseTo = Texts::locArg(QStringLiteral("RaiseToX"), {Utils::formatChipsFIXED(m_myBet + m_currentBet)});
    // From 15 characters up the caption uses the smaller font; "Raise To 50" has 11 and keeps 16.
    m_raiseFont = m_raiseTo.size() >= QStringLiteral("Raise To 100000").size() ? 12 : 16;
    emit amountsChanged();
}

// ----- entry points -----

void BetPanel::setup(int gameTypeID, int gameTourneyID, int tableID, bool isShowNLControls, bool isShowTwoXPot,
    double betMin, double betMax, double raiseMin, double raiseMax, double callAmount, double pot, bool canCheck,
    bool canCall, bool canBet, bool canRaise, int seconds, double bigBlind, int heroSeat, double currentBet,
    double herosChipsOnTable, double timeBankTimeSecs)
{
    // Stores the offer, then picks the prompt from the four can flags. Raising comes before
    // betting, and with neither possible only call and fold remain. The caption and the timer come
    // last, once m_myBet and the state are set.
    storeIds(gameTypeID, gameTourneyID, tableID, heroSeat);
    m_minBet = betMin;
    m_maxBet = betMax;
    m_minRaise = raiseMin;
    m_maxRaise = raiseMax;
    m_callAmount = callAmount;
    m_pot = pot;
    m_canCheck = canCheck;
    m_canCall = canCall;
    m_canBet = canBet;
    m_canRaise = canRaise;
    m_bigBlindAmount = bigBlind;
    m_currentBet = currentBet;
    m_herosChipsOnTable = herosChipsOnTable;
    m_isShowNLControls = isShowNLControls;
    // Clearing a ticked box sends a premove message, which needs the ids stored above.
    premoveSelectedOptionsReset();

    const bool timebank = timeBankTimeSecs > 0;
    if (isShowNLControls) {
        // Two decimals when the minimum is under 1 or either limit has cents: limits of 0.5 and 40
        // give 2, limits of 2 and 40 give 0. The bet limits decide when betting is possible,
        // otherwise the raise limits do; with neither, the earlier precision stays.
        if (canBet)
            m_fixed = (betMin < 1 || isCentValue(betMin) || isCentValue(betMax)) ? 2 : 0;
        else if (canRaise)
            m_fixed = (raiseMin < 1 || isCentValue(raiseMin) || isCentValue(raiseMax)) ? 2 : 0;
        // Both limits are inclusive. With limits 2 to 100 and a pot of 60, the pot and half of it
        // (30) fit but twice the pot (120) does not.
        const auto fits = [&](double a) { return betMin <= a && a <= betMax; };
        if (!canBet && !canRaise) {
            setState(QStringLiteral("nlCallFold"));
        } else if (canRaise && (canCall || canCheck)) {
            setMyBet(raiseMin);
            m_controls->setupNLControls(gameTypeID, m_myBet, raiseMin, raiseMax, m_fixed, timebank, timeBankTimeSecs,
                false, false, false);
            // The condition above lets in call or check; if both flags are set, call wins.
            setState(canCall ? QStringLiteral("nlRaiseCallFold") : QStringLiteral("nlRaiseCheckFold"));
        } else if (fits(pot) || fits(pot / 2)) {
            setMyBet(betMin);
            m_controls->setupNLControls(gameTypeID, m_myBet, betMin, betMax, m_fixed, timebank, timeBankTimeSecs,
                fits(pot), fits(pot / 2), fits(pot * 2));
            // This state needs the pot or half the pot to fit; twice the pot alone does not select
            // it.
            setState(QStringLiteral("nlBetCheckFoldextra"));
        } else {
            setMyBet(betMin);
            m_controls->setupNLControls(gameTypeID, m_myBet, betMin, betMax, m_fixed, timebank, timeBankTimeSecs,
                false, false, false);
            setState(QStringLiteral("nlBetCheckFold"));
        }
        m_controls->setTwoXPotButtonVisible(isShowTwoXPot);
    } else {
        // Without sizing controls the bet is simply the minimum of the chosen action, and there is
        // no slider to set up.
        if (!canBet && !canRaise) {
            setState(QStringLiteral("limitCallFold"));
        } else if (canRaise && canCall) {
            setMyBet(raiseMin);
            setState(QStringLiteral("limitRaiseCallFold"));
        } else if (canRaise && canCheck) {
            setMyBet(raiseMin);
            setState(QStringLiteral("limitRaiseCheckFold"));
        } else {
            setMyBet(betMin);
            setState(QStringLiteral("limitBetCheckFold"));
        }
    }
    updateRaiseCaption();
    startTimer(seconds);
}

void BetPanel::setupPremoveVesk(int gameTypeID, int gameTourneyID, int tableID, double betMin, double betMax,
    double raiseMin, double raiseMax, double callAmount, double pot, int heroSeat, int selectedOption,
    bool foldOffered, bool checkFoldOffered, bool checkCallOffered)
{
    storeIds(gameTypeID, gameTourneyID, tableID, heroSeat);
    m_minBet = betMin;
    m_maxBet = betMax;
    m_minRaise = raiseMin;
    m_maxRaise = raiseMax;
    m_callAmount = callAmount;
    m_pot = pot;
    emit amountsChanged();
    setState(QStringLiteral("preaction"));
    premoveSelectedOptions(selectedOption);
    // The selection is applied before the offers, so an option that is selected but not offered
    // gets ticked above and unticked in the loop below, which ends by sending "none".
    m_boxEnabled[0] = foldOffered;
    m_boxEnabled[1] = checkFoldOffered;
    m_boxEnabled[2] = checkCallOffered;
    emit premovesChanged();
    // The order must match the slots in setPreactionBox(): 0 fold, 1 check/fold, 2 check/call.
    static constexpr int options[] = {GameConstants::PREMOVE_VESK____FOLD, GameConstants::PREMOVE_VESK____CHECK_FOLD,
        GameConstants::PREMOVE_VESK____CHECK_CALL};
    for (int i = 0; i < 3; ++i)
        if (!m_boxEnabled[i] && m_box[i])
            setPreactionBox(options[i], false);
}

void BetPanel::setupBlinds(int gameTypeID, int gameTourneyID, int tableID, int heroSeat, const BlindOptions& b,
    int seconds)
{
    storeIds(gameTypeID, gameTourneyID, tableID, heroSeat);
    m_postBlindAmount = b.amount;
    m_postAnteAmount = b.anteAmount;
    QString state;
    // The first set flag wins: with both postSB and postBB the prompt is "postSB". The ante then
    // only extends the name, giving "postSBAnte".
    if (b.postSB) state = QStringLiteral("postSB");
    else if (b.postBB) state = QStringLiteral("postBB");
    else if (b.postNewBB) state = QStringLiteral("postNewBB");
    else if (b.postMissedSB) state = QStringLiteral("postMissedSB");
    else if (b.postMissedBB) state = QStringLiteral("postMissedBB");
    else if (b.postMissedSBandBB) state = QStringLiteral("postMissedSBandBB");
    if (!state.isEmpty())
        setState(b.ante ? state + QStringLiteral("Ante") : state);
    else
        closeFoldConfirm();
    premoveSelectedOptionsReset();
    startTimer(seconds);
}

void BetPanel::setupShowLosingHand(int gameTypeID, int gameTourneyID, int tableID, int heroSeat, int seconds)
{
    storeIds(gameTypeID, gameTourneyID, tableID, heroSeat);
    setState(QStringLiteral("showLosingHand"));
    startTimer(seconds);
}

void BetPanel::setupImBack(int gameTypeID, int gameTourneyID, int tableID, int heroSeat)
{
    storeIds(gameTypeID, gameTourneyID, tableID, heroSeat);
    setState(QStringLiteral("imBack"));
}

void BetPanel::setupImBackCallback(std::function<void()> callback)
{
    // Stored before the state changes, so a click on the new prompt finds its callback.
    m_imBackCallback = std::move(callback);
    setState(QStringLiteral("imBackCallback"));
}

void BetPanel::setupImBackCallback(const QJSValue& callback)
{
    // The lambda holds its own copy of the script function. A value that cannot be called leaves
    // fn empty; the prompt still shows and its click does nothing.
    std::function<void()> fn;
    if (callback.isCallable())
        fn = [callback]() mutable { callback.call(); };
    setupImBackCallback(std::move(fn));
}

void BetPanel::setupDealersChoice(int gameTypeID, int gameTourneyID, int tableID, int heroSeat, double seconds)
{
    storeIds(gameTypeID, gameTourneyID, tableID, heroSeat);
    const bool nlhPlo = gameTypeID == GameConstants::DEALERS_CHOICE____NLH_PLO
        || gameTypeID == GameConstants::FAST__DEALERS_CHOICE____NLH_PLO
        || gameTypeID == GameConstants::SIT_N_GO__DEALERS_CHOICE____NLH_PLO
        || gameTypeID == GameConstants::TOURNAMENT__DEALERS_CHOICE____NLH_PLO;
    // Each panel keeps its own list, so two tables prompting at once offer their own games.
    m_dealersChoice = nlhPlo ? DEALERS_CHOICE_AC__NLH_PLO() : DEALERS_CHOICE_AC__REGULAR();
    // The list and the selection are in place before setState() signals, so listeners read the new
    // games and not the previous ones.
    m_dcSelected = 0;
    setState(QStringLiteral("dealersChoice"));
    premoveSelectedOptionsReset();
    // Clamped before the conversion because a double outside the range of int has no defined
    // result. 12.9 becomes 12, NaN or infinity becomes 0, and startTimer() raises a negative value
    // to 0.
    startTimer(std::isfinite(seconds) ? int(std::trunc(std::clamp(seconds, -1.0, 86400.0))) : 0);
}

void BetPanel::setupFastFoldButton(int gameTypeID, int gameTourneyID, int tableID, bool show, int heroSeat)
{
    storeIds(gameTypeID, gameTourneyID, tableID, heroSeat);
    // Hiding acts only on this panel's own fast fold prompt; any other state is left in place.
    if (show)
        setState(QStringLiteral("fastFold"));
    else if (m_state == QLatin1String("fastFold"))
        setState(QStringLiteral("none"));
}

void BetPanel::setupHide()
{
    setState(QStringLiteral("none"));
}

// ----- premoves -----

void BetPanel::premoveSelectedOptions(int option)
{
    // Options outside the range of the premove constants are ignored and leave flags and boxes as
    // they are.
    if (option < GameConstants::PREMOVE_VESK____NONE || option > GameConstants::PREMOVE_VESK____CHECK_CALL)
        return;
    const bool fold = option == GameConstants::PREMOVE_VESK____FOLD;
    const bool checkCall = option == GameConstants::PREMOVE_VESK____CHECK_CALL;
    const bool checkFold = option == GameConstants::PREMOVE_VESK____CHECK_FOLD;
    m_selFold = fold;
    m_selCheckCall = checkCall;
    m_selCheckFold = checkFold;
    // The boxes in the order fold, check/call, check/fold; each change runs the
    // box handler, which may reset the flags above, so the boxes follow the option.
    setPreactionBox(GameConstants::PREMOVE_VESK____FOLD, fold);
    setPreactionBox(GameConstants::PREMOVE_VESK____CHECK_CALL, checkCall);
    setPreactionBox(GameConstants::PREMOVE_VESK____CHECK_FOLD, checkFold);
}

void BetPanel::premoveSelectedOptionsReset()
{
    premoveSelectedOptions(GameConstants::PREMOVE_VESK____NONE);
}

void BetPanel::setPreactionBox(int option, bool ticked)
{
    int slot = -1;
    if (option == GameConstants::PREMOVE_VESK____FOLD) slot = 0;
    else if (option == GameConstants::PREMOVE_VESK____CHECK_FOLD) slot = 1;
    else if (option == GameConstants::PREMOVE_VESK____CHECK_CALL) slot = 2;
    // Stops at an unknown option and at a box that already has the wanted value. The second test
    // also ends the recursion, since this function and premoveSelectedOptions() call each other.
    if (slot < 0 || m_box[slot] == ticked)
        return;
    m_box[slot] = ticked;
    emit premovesChanged();
    int send = GameConstants::PREMOVE_VESK____NONE;
    // Unticking clears the selection and sends "none". With fold as the single ticked box, that is
    // one message, because the nested calls find nothing left to change.
    if (!ticked) {
        premoveSelectedOptionsReset();
    } else {
        send = option;
        premoveSelectedOptions(option);
    }
    sendPremove(send);
}

void BetPanel::sendPremove(int option)
{
    // Passes false so that a lost connection stays silent: boxes also change during setups and
    // resets, where an error dialog would answer no click.
    if (ServerConnection* c = tableConnection(false))
        MessageDispatcher::premove(c->nio, c->playerID, m_gameTypeID, m_gameTourneyID, m_tableID, m_heroSeat, option);
}

// ----- sending -----

ServerConnection* BetPanel::tableConnection(bool report, bool* hasController) const
{
    // Returns a connection only if the table has a controller and its server is connected. The
    // error dialog is limited to the second case; a missing controller just gives null, and
    // hasController lets a caller tell the two apart.
    const auto controller = TableControllerFactory::getController(m_gameTypeID, m_gameTourneyID, m_tableID);
    if (hasController)
        *hasController = bool(controller);
    if (!controller)
        return nullptr;
    ServerConnection* c = controller->getServerConnection();
    if (c && c->isConnected)
        return c;
    if (report)
        NetworkHelper::showNetworkError();
    return nullptr;
}

void BetPanel::makeMove(int move, double amount, bool scale)
{
    ServerConnection* c = tableConnection(true);
    // No table, or no connection to its server: nothing was sent, so the
    // prompt stays (the guard has shown the network-error dialog).
    if (!c)
        return;
    MessageDispatcher::doMove(c->nio, m_gameTypeID, m_gameTourneyID, m_tableID, m_heroSeat, move, amount, c->playerID, scale);
    playerMoved();
}

void BetPanel::playerMoved()
{
    // Premoves are cleared while the ids still name this table, as clearing may send a message.
    premoveSelectedOptionsReset();
    // A timer left running would later close whatever prompt came next.
    cancelTimer();
    setState(QStringLiteral("none"));
    LobbyEventDispatcher::dispatchGameSpecificEvent_NOT_HEROS_TURN_ON_TABLE(
        std::make_shared<GameIDResponse>(m_gameTypeID, m_gameTourneyID, m_tableID));
}

// Folds at once when checking is not possible. Otherwise it asks first: yes folds, no checks, and
// closing the question unanswered leaves the turn open.
void BetPanel::foldClicked()
{
    if (!m_canCheck) {
        makeMove(GameConstants::move_FOLD, 0);
        return;
    }
    closeFoldConfirm();
    // Read after closeFoldConfirm() has raised the counter. If it is now 5, the next setState()
    // makes it 6 and an answer still carrying 5 is dropped.
    const int turn = m_turn;
    auto answer = [this, self = QPointer<BetPanel>(this), turn](bool yes) {
        // An answer after the prompt it belongs to has ended sends nothing.
        if (!self || turn != m_turn)
            return;
        // Dropped before the move, because makeMove() ends in setState(), whose closeFoldConfirm()
        // would otherwise try to remove the box that is just answering.
        m_confirm = nullptr;
        m_confirmOpen = false;
        makeMove(yes ? GameConstants::move_FOLD : GameConstants::move_CHECK, 0);
    };
    m_confirmOpen = true;
    if (confirmOpener())
        m_confirm = confirmOpener()(answer);
    else
        m_confirm = UIHelper::alert_YesNoCustomButtons(Texts::loc(QStringLiteral("ConfirmFold")),
            Texts::loc(QStringLiteral("Confirm")), answer, Texts::loc(QStringLiteral("Fold")),
            Texts::loc(QStringLiteral("Check")));
    // Dismissed with the back key, the question goes unanswered: the turn stays.
    if (m_confirm)
        connect(m_confirm, &QObject::destroyed, this, [this, turn] {
            // A box destroyed late must not clear the flag of a newer question.
            if (turn == m_turn)
                m_confirmOpen = false;
        });
}

void BetPanel::checkClicked() { makeMove(GameConstants::move_CHECK, 0); }
void BetPanel::callClicked() { makeMove(GameConstants::move_CALL, m_callAmount); }

void BetPanel::betClicked()
{
    // With sizing controls, a bet outside the inclusive limits is ignored without a message: at
    // limits 2 to 100, 1.99 sends nothing. Without them, the amount chosen by setup() goes out as
    // it is.
    if (m_isShowNLControls && m_state != QLatin1String("preaction") && (m_myBet < m_minBet || m_myBet > m_maxBet))
        return;
    makeMove(GameConstants::move_BET, m_myBet);
}

void BetPanel::raiseToClicked()
{
    // The same check against the raise limits, on m_myBet alone and not on the total in the
    // caption.
    if (m_isShowNLControls && m_state != QLatin1String("preaction")
        && (m_myBet < m_minRaise || m_myBet > m_maxRaise))
        return;
    makeMove(GameConstants::move_RAISE, m_myBet);
}

void BetPanel::postYesClicked()
{
    // The move is read from the current state, so a click that arrives after the prompt has ended
    // gets -1 and sends nothing.
    const int move = postMoveOf(m_state);
    if (move >= 0)
        makeMove(move, m_postBlindAmount);
}

void BetPanel::postNoClicked() { makeMove(GameConstants::move_DONT_POST, 0); }
void BetPanel::showLosingHandClicked() { makeMove(GameConstants::move_SHOW_LOSING_HAND, 0); }
void BetPanel::muckLosingHandClicked() { makeMove(GameConstants::move_MUCK_LOSING_HAND, 0); }
void BetPanel::timebank() { makeMove(GameConstants::move_TIMEBANK, 0); }

void BetPanel::imBackClicked()
{
    // Sends a seat request instead of a move, so playerMoved() does not run and the prompt stays
    // until the state is changed elsewhere.
    if (ServerConnection* c = tableConnection(true))
        MessageDispatcher::ringGame_sitinSitOut(c->nio, c->playerID, m_gameTypeID, m_gameTourneyID, m_tableID, m_heroSeat,
            true);
}

void BetPanel::imBackCallBackClicked()
{
    if (m_imBackCallback)
        m_imBackCallback();
}

void BetPanel::dealersChoiceChooseClicked()
{
    // Covers both no selection (-1) and an index beyond the current list.
    if (m_dcSelected < 0 || m_dcSelected >= m_dealersChoice.size())
        return;
    const int game = GameConstants::dealersChoiceConvertRingGameTypeID(m_gameTypeID,
        m_dealersChoice[m_dcSelected].gameID);
    // A negative result means there is no game to send for this choice, and the prompt stays open.
    if (game < 0)
        return;
    // The amount field carries a game id here, not money, hence false for scale.
    makeMove(GameConstants::move_DEALERS_CHOICE, game, false);
}

void BetPanel::fastFoldClicked()
{
    // Uses its own message instead of makeMove(), but keeps the same rule: without a connection
    // nothing is sent and the prompt stays.
    ServerConnection* c = tableConnection(true);
    if (!c)
        return;
    MessageDispatcher::fastPoker_fastFold(c->nio, c->playerID, m_gameTypeID, m_gameTourneyID, m_tableID, m_heroSeat);
    playerMoved();
}

// ----- sizing -----

void BetPanel::updateSliderInput(double value)
{
    // Rounded to the precision in m_fixed, so the caption and the amount sent come from the same
    // value.
    setMyBet(roundFixed(value, m_fixed));
    updateRaiseCaption();
}

void BetPanel::stepBy(double sign)
{
    // One step is the minimum raise or the minimum bet. With raise limits 20 to 100, plus at 90
    // gives 110, cut to 100, and minus at 30 gives 10, lifted to 20.
    const bool raise = m_state == QLatin1String("nlRaiseCallFold") || m_state == QLatin1String("nlRaiseCheckFold");
    double a = m_controls->sliderValue() + sign * (raise ? m_minRaise : m_minBet);
    if (m_canRaise && a > m_maxRaise)
        a = m_maxRaise;
    else if (m_canBet && a > m_maxBet)
        a = m_maxBet;
    else if (m_canRaise && a < m_minRaise)
        a = m_minRaise;
    else if (m_canBet && a < m_minBet)
        a = m_minBet;
    a = roundFixed(a, m_fixed);
    // The slider and m_myBet get the same rounded value, so the next step starts from the bet
    // shown.
    m_controls->setSliderValue(a);
    setMyBet(a);
    updateRaiseCaption();
}

void BetPanel::minusClicked() { stepBy(-1); }
void BetPanel::plusClicked() { stepBy(1); }

void BetPanel::betAmount(double a)
{
    // Written as a negated range test so that NaN is refused along with amounts outside the
    // slider.
    if (!(m_controls->sliderMinimum() <= a && a <= m_controls->sliderMaximum()))
        return;
    // Half of a 25 pot is 12.5: a cash table switches to two decimals and keeps 12.5, while a
    // tournament or sit and go uses whole chips and gets 13. The new precision also applies to
    // later sizing.
    if (isCentValue(a))
        m_fixed = isChipsGame() ? 0 : 2;
    // The controls get the precision before the value, so the value arrives with its matching
    // number of decimals already set.
    m_controls->setFIXED(m_fixed);
    m_controls->setSliderValue(roundFixed(a, m_fixed));
}

void BetPanel::betHalfPot() { betAmount(m_pot / 2); }
void BetPanel::betPot() { betAmount(m_pot); }
void BetPanel::betTwoTimesPot() { betAmount(m_pot * 2); }

} // namespace felt
