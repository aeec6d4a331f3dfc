/*
 * Drives a slot lotto table from loading through betting and drawing to cashing out. The table is
 * requested once the screen has been created and its grid scaled; the reply supplies m_model,
 * which most actions need before they do anything. drawButton() checks the bets and sends them,
 * the wager reply starts the draw animation in m_game, and the end of that animation unlocks the
 * controls for the next hand. enterState() ties each stage to its overlay, spinner and controls,
 * while currency holds the table amount last reported by the server.
 */
#include "view/lobby/slotLotto/SlotLottoTableView.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_AddCurrencyDialog.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"
#include "view/table/ScreenManagerTableHost.h"

#include <QLoggingCategory>
#include <QPointer>

namespace felt {

Q_LOGGING_CATEGORY(lcLotto, "felt.lottery")

namespace {
using LED = LobbyEventDispatcher;
using Reply = SlotLotto_ReplyModel;
// The usual path is LOADING_INIT, then NO_CURRENCY or ENTER_WAGERS, then LOADING_WAGER_MADE,
// REPLY_PROCESS and HAND_COMPLETED. The next draw goes from HAND_COMPLETED straight back to
// LOADING_WAGER_MADE.
const QString LOADING_INIT = QStringLiteral("LOADING_INIT");
const QString NO_CURRENCY = QStringLiteral("NO_CURRENCY");
const QString ENTER_WAGERS = QStringLiteral("ENTER_WAGERS");
const QString LOADING_WAGER_MADE = QStringLiteral("LOADING_WAGER_MADE");
const QString REPLY_PROCESS = QStringLiteral("REPLY_PROCESS");
const QString HAND_COMPLETED = QStringLiteral("HAND_COMPLETED");
} // namespace

SlotLottoTableView::SlotLottoTableView(QObject* parent)
    : ScreenLogic(parent)
    , m_switcher(new MultiTableWidget(this))
{
    m_switcher->setOrientation(MultiTableWidget::HORIZONTAL);
    // The switcher learns its table from this signal, so view() stores all the IDs before emitting
    // it.
    connect(this, &SlotLottoTableView::tableChanged, this,
            [this] { m_switcher->setHost(m_gameTypeID, m_gameTourneyID, m_tableID); });
    connect(&m_game, &SlotLotto_Game::addChipsDialog, this, [this] { openAddCurrencyDialog(); });
    // The end of the winnings animation, not the server's reply, is what completes a hand.
    connect(&m_game, &SlotLotto_Game::showWinningsAnimationsCompleted, this,
            [this] { drawSequenceCompleted(); });
}

SlotLottoTableView::~SlotLottoTableView() { dispose(); }

// All three IDs go into the tag, so different tables get different tags: 5, -1 and 12 give
// "SlotLottoTableView: 5 -1 12". leave() closes the screen by its tag.
QString SlotLottoTableView::getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    return QStringLiteral("SlotLottoTableView: ") + QString::number(gameTypeID) + QLatin1Char(' ')
        + QString::number(gameTourneyID) + QLatin1Char(' ') + QString::number(tableID);
}

QString SlotLottoTableView::getGroupName() { return ScreenConfigGroupNames::TABLE; }

ScreenConfigPtr SlotLottoTableView::screenConfig(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID,
                                                 int tableID, const QString& tableName)
{
    return ScreenManagerTableHost::configOf(TableScreenSpec{ QStringLiteral("SlotLottoTableView"),
                                                             getTag(gameTypeID, gameTourneyID, tableID),
                                                             getGroupName(), true, roomTypeID, roomID, gameTypeID,
                                                             gameTourneyID, tableID, tableName });
}

void SlotLottoTableView::view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                              qint32 tableID, const QString& tableName)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_gameTypeID = gameTypeID;
    m_gameTourneyID = gameTourneyID;
    m_tableID = tableID;
    m_tableName = tableName;
    emit tableChanged();
    // view() may be called again; the listener and the three bindings are set up only the first
    // time.
    if (!m_isAddedListeners) {
        m_isAddedListeners = true;
        m_gameSpecificListener = LED::addGameSpecificListener(this, gameTypeID, gameTourneyID, tableID);
        bindTyped<std::shared_ptr<SLOT_LOTTO_VIEW_TABLE_Response>>(LED::SLOT_LOTTO_VIEW_TABLE, [this](auto r) {
            if (r)
                lobbyEvent_SLOT_LOTTO_VIEW_TABLE(*r);
        });
        bindTyped<std::shared_ptr<SLOT_LOTTO_WAGER_REQUEST_Response>>(LED::SLOT_LOTTO_WAGER_REQUEST, [this](auto r) {
            if (r)
                lobbyEvent_SLOT_LOTTO_WAGER_REQUEST(*r);
        });
        bindTyped<std::shared_ptr<SLOT_LOTTO_ADD_CURRENCY_Response>>(LED::SLOT_LOTTO_ADD_CURRENCY, [this](auto r) {
            if (r)
                lobbyEvent_SLOT_LOTTO_ADD_CURRENCY(*r);
        });
    }
    tryToSend();
}

// Only the first scaling counts; later calls return at once.
void SlotLottoTableView::gameGridScaled()
{
    if (m_isGameGridScaled)
        return;
    m_isGameGridScaled = true;
    tryToSend();
}

void SlotLottoTableView::creationComplete()
{
    ScreenLogic::creationComplete();
    // The base class runs on each call, but the connection listener and the request belong to the
    // first one.
    if (m_isCreatedCompleted)
        return;
    ConnectionEventDispatcher::addListener(this);
    m_isCreatedCompleted = true;
    tryToSend();
    if (ScreenManager* sm = ScreenManager::instance())
        sm->unfocusMeIfOtherTablesNeedCreation(ScreenLogic::view());
}

// Also called from the destructor, so the guard turns a second call into a no-op.
void SlotLottoTableView::dispose()
{
    if (isDisposed())
        return;
    ScreenLogic::dispose();
    if (m_gameSpecificListener)
        LED::removeGameSpecificListener(m_gameSpecificListener);
    m_gameSpecificListener.reset();
    unbind(LED::SLOT_LOTTO_VIEW_TABLE);
    unbind(LED::SLOT_LOTTO_WAGER_REQUEST);
    unbind(LED::SLOT_LOTTO_ADD_CURRENCY);
}

// Called from view(), gameGridScaled() and creationComplete(), since the order in which they
// finish is not fixed here. Whichever call finds both flags set sends the request. No flag stands
// for view() itself, so the IDs must be stored before both are up.
void SlotLottoTableView::tryToSend()
{
    if (!m_isCreatedCompleted || !m_isGameGridScaled || m_sentView)
        return;
    // Set before sending, so the table is requested at most once however often the three callers
    // run.
    m_sentView = true;
    enterState(LOADING_INIT);
    if (ServerConnection* c = NetworkHelper::loggedInConnection()) {
        // Counts requests really sent; without a connection it stays unchanged.
        ++m_viewRequests;
        MessageDispatcher::slot_lotto_viewTable(c->nio, c->playerID, m_gameTypeID, m_gameTourneyID, m_tableID);
    }
}

void SlotLottoTableView::stopAnimations()
{
    // The draw sequence runs on the frame clock's delayed calls and is left alone.
}

// Both values are always written, so a caller that wants to change only the draw button passes
// m_betButtonsEnabled back in.
void SlotLottoTableView::setControls(bool draw, bool bets)
{
    m_drawEnabled = draw;
    m_betButtonsEnabled = bets;
    emit controlsChanged();
}

// The state name is set first and the side effects follow. Some branches read members such as
// m_model, replyModel and tableAmountBeforeWonAmount, so callers must fill these before entering
// the state.
void SlotLottoTableView::enterState(const QString& state)
{
    setCurrentStateVesk(state);
    if (state == LOADING_INIT) {
        m_overlay.show();
    } else if (state == NO_CURRENCY) {
        m_overlay.fadeOut();
        if (m_model)
            m_game.showAddChipsCallout(m_model->currencyID);
    } else if (state == ENTER_WAGERS) {
        // Only the overlay changes here. Coming from LOADING_WAGER_MADE, the caller has to restore
        // the spinner, inputs and buttons itself.
        m_overlay.fadeOut();
    } else if (state == LOADING_WAGER_MADE) {
        m_spinner = true;
        // Bets are locked while the request is out, and stay locked through the draw until
        // HAND_COMPLETED.
        m_game.betInputsEnable(false);
        setControls(false, false);
        m_game.resetBetweenHands();
    } else if (state == REPLY_PROCESS) {
        m_spinner = false;
        emit controlsChanged();
        // The ticker starts from the amount without the win, and the draw counts the win up from
        // there. With 90 before the win and 140 after it, it starts at 90.
        m_game.tickerSet(tableAmountBeforeWonAmount, m_model ? m_model->currencyID : 0);
        m_game.showWinnings(replyModel ? replyModel->matchCards : QString(),
                            replyModel ? replyModel->lineWagersList : SlotLottoRules::ResultList {});
    } else if (state == HAND_COMPLETED) {
        m_game.betInputsEnable(true);
        setControls(true, true);
    }
}

void SlotLottoTableView::enterAmountState()
{
    // An amount of 0 leads to the add-chips callout; any positive amount, even one below the
    // minimum bet, leads to betting.
    enterState(currency > 0 ? ENTER_WAGERS : NO_CURRENCY);
}

void SlotLottoTableView::lobbyEvent_SLOT_LOTTO_VIEW_TABLE(const SLOT_LOTTO_VIEW_TABLE_Response& r)
{
    if (!r.model)
        return;
    // m_model is first filled here, which is why the buttons and the other handlers check it for
    // null.
    m_model = r.model;
    currency = r.currency;
    const QString name = m_model->currnecyString();
    // Equal limits are shown as one amount instead of a range from a number to itself.
    if (m_model->minBet == m_model->maxBet)
        m_betMinMaxText = LocArg(QStringLiteral("BetMin/MaxXCurrency"),
                                 { Utils::formatChipsFIXED(m_model->maxBet, true), name });
    else
        m_betMinMaxText = LocArg(QStringLiteral("BetMin/MaxXtoXCurrency"),
                                 { Utils::formatChipsFIXED(m_model->minBet, true),
                                   Utils::formatChipsFIXED(m_model->maxBet, true), name });
    emit controlsChanged();
    // The ticker gets its amount before the overlay fades out in the next state.
    m_game.tickerSet(currency, m_model->currencyID);
    enterAmountState();
}

void SlotLottoTableView::drawButton()
{
    // Presses are ignored until the table has arrived and while a draw is in progress.
    if (!m_model || !m_drawEnabled)
        return;
    // Disabled before the checks, so a second press cannot send another wager. Each path below
    // that does not send must enable the button again.
    setControls(false, m_betButtonsEnabled);
    m_game.tickerSet(currency, m_model->currencyID);
    // The bets are judged as typed texts against the table amount and the limits. The outcome
    // picks the message, and check.wagers carries the lines to send.
    const auto check = SlotLottoRules::checkDraw(currency, m_model->minBet, m_model->maxBet, m_game.betTexts());
    using C = SlotLottoRules::DrawCheck;
    switch (check.outcome) {
    case C::OpenAddCurrency:
        setControls(true, m_betButtonsEnabled);
        openAddCurrencyDialog();
        return;
    case C::EnterBetCallout:
        setControls(true, m_betButtonsEnabled);
        m_game.showEnterWagersCallout(m_model->currencyID, Loc(QStringLiteral("EnterBetToStart")));
        return;
    case C::WagerAmountCallout:
        setControls(true, m_betButtonsEnabled);
        m_game.showEnterWagersCallout(m_model->currencyID,
                                      LocArg(QStringLiteral("Validate_WagerAmount_Error"),
                                             { Utils::numberText(m_model->minBet), Utils::numberText(currency) }));
        return;
    case C::LineCallout:
        setControls(true, m_betButtonsEnabled);
        // Here the game view is given the limits and validates the bets itself, instead of showing
        // one message for the whole wager.
        m_game.betsValidate(m_model->currencyID, m_model->minBet, m_model->maxBet);
        return;
    case C::Send:
        break;
    }
    // Without a connection the wager is not sent and the bets stay editable.
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c) {
        setControls(true, m_betButtonsEnabled);
        return;
    }
    m_game.closeCallout();
    enterState(LOADING_WAGER_MADE);
    // Drops the previous hand's result, so it cannot be taken for the answer to this wager.
    replyModel.reset();
    MessageDispatcher::slot_lotto_wager_request(c->nio, c->playerID, m_roomTypeID, m_roomID, m_tableID,
                                                check.wagers);
}

void SlotLottoTableView::lobbyEvent_SLOT_LOTTO_WAGER_REQUEST(const SLOT_LOTTO_WAGER_REQUEST_Response& r)
{
    if (!r.replyModel)
        return;
    switch (r.replyModel->responseTypeID) {
    case Reply::ResponseType__SUCCESS:
        // The reply's values are stored before REPLY_PROCESS is entered, because that state reads
        // the result and the amount before the win at once.
        replyModel = r.replyModel;
        slotLottoHandID = r.replyModel->slotLottoHandID;
        // This amount already includes the win, so it runs ahead of the ticker until the draw has
        // finished counting.
        currency = r.tableAmount;
        tableAmountBeforeWonAmount = r.tableAmountBeforeWonAmount;
        enterState(REPLY_PROCESS);
        break;
    case Reply::ResponseType__ERROR_NO_GAME_FOUND:
        UIHelper::alert(QStringLiteral("No game found."), QStringLiteral("Error"));
        // The table cannot be played any more, so the screen cashes out and closes without asking
        // for confirmation.
        leave();
        break;
    case Reply::ResponseType__ERROR_GAME_NOT_LIVE:
        UIHelper::alert(QStringLiteral("The game is not live."), QStringLiteral("Error"));
        leave();
        break;
    case Reply::ResponseType__WAGER_AMOUNT_INVALID:
        UIHelper::alert(LocArg(QStringLiteral("Validate_WagerAmount_Error"),
                               { Utils::numberText(m_model ? m_model->minBet : 0),
                                 Utils::numberText(m_model ? m_model->maxBet : 0) }),
                        Loc(QStringLiteral("Error")));
        // Undoes what LOADING_WAGER_MADE locked, since ENTER_WAGERS does not do so. The player can
        // then correct the bets and draw again.
        m_spinner = false;
        m_game.betInputsEnable(true);
        setControls(true, true);
        enterState(ENTER_WAGERS);
        break;
    default:
        qCDebug(lcLotto) << "wager reply of unknown type" << r.replyModel->responseTypeID;
        break;
    }
}

void SlotLottoTableView::lobbyEvent_SLOT_LOTTO_ADD_CURRENCY(const SLOT_LOTTO_ADD_CURRENCY_Response& r)
{
    // Updated even during a draw, so the next draw is checked against the new amount.
    currency = r.tableAmount;
    // A running draw still counts its wins up; the server's amount holds them
    // already, so it is shown once the sequence ends.
    if (m_game.isDrawing()) {
        // A later amount replaces an earlier one: 100 followed by 150 during the same draw shows
        // 150 at the end.
        m_pendingTableAmount = r.tableAmount;
        return;
    }
    m_game.tickerSet(r.tableAmount, m_model ? m_model->currencyID : 0);
    enterAmountState();
}

void SlotLottoTableView::drawSequenceCompleted()
{
    // Tests whether an amount is waiting, not its value, so a waiting 0 is shown too. With none
    // waiting, the ticker keeps what the draw left.
    if (m_pendingTableAmount) {
        m_game.tickerSet(*m_pendingTableAmount, m_model ? m_model->currencyID : 0);
        m_pendingTableAmount.reset();
    }
    enterState(HAND_COMPLETED);
}

void SlotLottoTableView::clearBetsButton() { m_game.resetBets(); }

void SlotLottoTableView::betMinButton()
{
    // Needs the table's limits, and is refused while a wager is being processed. betMaxButton()
    // follows the same rule.
    if (m_model && m_betButtonsEnabled)
        m_game.setBets(m_model->minBet);
}

void SlotLottoTableView::betMaxButton()
{
    if (m_model && m_betButtonsEnabled)
        m_game.setBets(m_model->maxBet);
}

void SlotLottoTableView::payoutInfoButton()
{
    // The dialog takes the table's ID, name and host from the server's model, so it cannot open
    // before the first table reply.
    if (m_model)
        SlotLotto_LongPressDialog::open(m_roomTypeID, m_roomID, m_model->tableID, m_model->tableName,
                                        m_model->hostPlayerID);
}

void SlotLottoTableView::addCurrencyButton() { openAddCurrencyDialog(); }

void SlotLottoTableView::openAddCurrencyDialog()
{
    if (m_model)
        SlotLotto_AddCurrencyDialog::open(m_roomTypeID, m_roomID, m_gameTypeID, m_gameTourneyID, m_tableID,
                                          m_model->currencyID);
}

void SlotLottoTableView::closeButton()
{
    // The question may be answered after this screen has gone; the QPointer then stops the call to
    // leave().
    QPointer<SlotLottoTableView> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("ConfirmLeave")), Loc(QStringLiteral("LeaveGame")), [self](bool yes) {
        if (yes && self)
            self->leave();
    });
}

// Reached from a confirmed close and from the replies that end the game. The cash-out is sent
// before the screen closes; without a logged-in connection the screen still closes.
void SlotLottoTableView::leave()
{
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::slot_lotto_cashout(c->nio, c->playerID, m_roomTypeID, m_roomID, m_tableID);
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID), true);
}

void SlotLottoTableView::menuButton()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->menuIconClicked();
}

void SlotLottoTableView::backPressed()
{
    QPointer<SlotLottoTableView> self(this);
    // The dispatcher receives the action to run instead of the screen closing directly. When run,
    // it asks the same question as the close button.
    LED::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->closeButton();
    }));
}

} // namespace felt
