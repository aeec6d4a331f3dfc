/*
 * Runs the lottery board, from the bets typed on the lines to the end of the draw. Bet texts are
 * gathered into one array and handed to SlotLottoRules, which checks and sums them. For a draw,
 * showWinnings gets a schedule of steps from the same rules and queues them on the frame clock,
 * and runStep turns each step into calls on the match row, a line or the ticker. The drawing flag
 * is up from the start of showWinnings until the Completed step. Callout and ticker state are
 * fields here, with one change signal for each group.
 */
#include "view/lobby/slotLotto/misc/SlotLotto_Game.h"

#include "Loc.h"
#include "constants/BriselConstants.h"
#include "constants/GameConstants.h"
#include "models/SlotLotto_LineModel.h"
#include "sound/SoundManager.h"
#include "platform/FrameClock.h"

#include <utility>
#include "util/Utils.h"
#include "view/lobby/slotLotto/misc/SlotLotto_Constants.h"


namespace felt {

namespace {
using R = SlotLotto_LineWagerResultModel;
using Step = SlotLottoRules::DrawStep;

// Takes the effect as a member pointer so that a single null test covers each sound; without a
// SoundManager instance the call does nothing.
void playSound(void (SoundManager::*effect)())
{
    if (SoundManager* s = SoundManager::getInstance())
        (s->*effect)();
}
} // namespace

// The match row, ticker and lines have this board as QObject parent and are deleted with it, which
// is why the destructor has no work.
SlotLotto_Game::SlotLotto_Game(QObject* parent)
    : QObject(parent)
    , m_match(new CardGroup(this))
    , m_ticker(new TickerLabel(this))
{
    for (int i = 0; i < SlotLottoRules::LINES; ++i) {
        m_lines[std::size_t(i)] = new SlotLotto_Line(this);
        m_lines[std::size_t(i)]->setup(i + 1);
    }
    m_match->setup(SlotLotto_Constants::MATCH_LINE);
    // Walks the whole of m_lines, so it has to come after the loop that fills it.
    reset();
    // The draw's first deal should sound at once.
    SoundManager::prepareSoundsIfOn();
}

SlotLotto_Game::~SlotLotto_Game() = default;

QList<QObject*> SlotLotto_Game::lineObjects() const
{
    QList<QObject*> list;
    for (auto* l : m_lines)
        list.append(l);
    return list;
}

// Clears the ticker, rows, bets and win boxes; the callout and the drawing flag are not part of
// it.
void SlotLotto_Game::reset()
{
    hideCurrency();
    resetRows();
    resetBets();
    resetWinAmounts();
}

void SlotLotto_Game::resetRows()
{
    for (auto* l : m_lines)
        l->reset();
    m_match->reset();
}

void SlotLotto_Game::resetCards()
{
    for (auto* l : m_lines)
        l->resetCards();
    m_match->resetCards();
}

void SlotLotto_Game::resetBets()
{
    for (auto* l : m_lines) {
        l->resetEnterBetInput();
        l->errorOverlayShow(false);
    }
}

void SlotLotto_Game::resetWinAmounts()
{
    for (auto* l : m_lines) {
        l->resetMatchWinnings();
        l->resetHandBonusWinnings();
    }
}

// Leaves the bet texts and the ticker alone, so the wagers of one hand still stand for the next.
void SlotLotto_Game::resetBetweenHands()
{
    resetCards();
    resetWinAmounts();
    for (auto* l : m_lines) {
        l->highlight(false);
        l->errorOverlayShow(false);
    }
}

void SlotLotto_Game::hideCurrency()
{
    m_ticker->reset();
    m_tickerVisible = false;
    emit tickerChanged();
}

void SlotLotto_Game::tickerSet(double amount, int currencyID)
{
    m_tickerColor = QColor::fromRgb(BriselConstants::currencyGetColor(currencyID));
    m_ticker->setAmount(amount);
    m_tickerVisible = true;
    m_ticker->setPostString(GameConstants::getCurrencyIDString(currencyID));
    // Emitted last, so that a binding woken by it reads the new colour and visibility together.
    emit tickerChanged();
}

void SlotLotto_Game::setBets(double amount)
{
    for (auto* l : m_lines) {
        l->setBet(amount);
        l->errorOverlayShow(false);
    }
}

void SlotLotto_Game::showAddChipsCallout(int currencyID)
{
    m_calloutKind = QStringLiteral("addCurrency");
    m_calloutText = LocArg(QStringLiteral("AddCurrencyToStartPlayingX"), { GameConstants::getCurrencyIDString(currencyID) });
    m_calloutColor = QColor::fromRgb(BriselConstants::currencyGetColor(currencyID));
    // 0 is no line's number: this callout belongs to the ticker and not to a bet input.
    m_calloutLine = 0;
    emit calloutChanged();
}

void SlotLotto_Game::showEnterWagersCallout(int currencyID, const QString& text, int line)
{
    m_calloutKind = QStringLiteral("enterWagers");
    m_calloutText = text;
    m_calloutColor = QColor::fromRgb(BriselConstants::currencyGetColor(currencyID));
    m_calloutLine = line;
    emit calloutChanged();
}

void SlotLotto_Game::closeCallout()
{
    // With no callout open there is nothing to announce; showWinnings calls this at each draw and
    // relies on it being harmless.
    if (m_calloutKind.isEmpty())
        return;
    m_calloutKind.clear();
    m_calloutText.clear();
    m_calloutLine = 0;
    emit calloutChanged();
}

void SlotLotto_Game::calloutAddPressed()
{
    // A press counts only while the add-currency callout is the one on display. It is closed
    // before the signal goes out, so a directly connected slot finds no callout open.
    if (m_calloutKind != QLatin1String("addCurrency"))
        return;
    closeCallout();
    emit addChipsDialog();
}

SlotLottoRules::BetTexts SlotLotto_Game::betTexts() const
{
    SlotLottoRules::BetTexts t;
    for (int i = 0; i < SlotLottoRules::LINES; ++i)
        t[std::size_t(i)] = m_lines[std::size_t(i)]->betText();
    return t;
}

double SlotLotto_Game::getBets() const { return SlotLottoRules::getBets(betTexts()); }

bool SlotLotto_Game::betsValidate(int currencyID, double minBet, double maxBet)
{
    const int line = SlotLottoRules::firstInvalidLine(betTexts(), minBet, maxBet);
    if (line == 0)
        return true;
    showEnterWagersCallout(currencyID,
                           LocArg(QStringLiteral("Validate_WagerAmount_Error"),
                                  { Utils::numberText(minBet), Utils::numberText(maxBet) }),
                           line);
    return false;
}

QList<SlotLotto_WagerModel> SlotLotto_Game::getWagers() const { return SlotLottoRules::getWagers(betTexts()); }

bool SlotLotto_Game::isAnyBetValid(double amount) const { return SlotLottoRules::isAnyBetValid(betTexts(), amount); }

SlotLotto_Line* SlotLotto_Game::getLine(int lineNumber) const
{
    if (lineNumber < 1 || lineNumber > SlotLottoRules::LINES)
        return nullptr;
    return m_lines[std::size_t(lineNumber - 1)];
}

void SlotLotto_Game::dealLineCards(const SlotLotto_LineModel& model)
{
    if (SlotLotto_Line* l = getLine(model.lineNumber))
        l->setCards(model.cards);
}

void SlotLotto_Game::highlightMatchWinCards(const SlotLotto_LineModel& model)
{
    if (SlotLotto_Line* l = getLine(model.lineNumber))
        l->highlightMatchWinCards(model.handWon_matchCards);
    // The same text is looked up in the match row, whose highlights add up from line to line until
    // resetCards clears them.
    m_match->highlightMatchCards(model.handWon_matchCards);
}

void SlotLotto_Game::lineShowError(int lineNumber, const QString& text)
{
    if (SlotLotto_Line* l = getLine(lineNumber))
        l->errorOverlayShow(true, text);
}

void SlotLotto_Game::betInputsEnable(bool on)
{
    for (auto* l : m_lines)
        l->betInputsEnable(on);
}

void SlotLotto_Game::showWinnings(const QString& matchCards, const SlotLottoRules::ResultList& results)
{
    closeCallout();
    m_drawing = true;
    emit drawingChanged();
    // Every step is placed at its offset from the start, so frame rounding
    // does not add up over the 30-odd steps of a draw.
    double at = 0;
    bool first = true;
    // A step's wait delays the step after it. With waits of 0.5, 0.3 and 1, the first step runs
    // now, the second at 0.5 and the third at 0.8; the last step's wait delays nothing.
    for (const Step& step : SlotLottoRules::drawSchedule(results)) {
        if (std::exchange(first, false))
            runStep(step, matchCards, results);
        else
            FrameClock::instance()->delayedCall(at, [this, step, matchCards, results] {
                // Works on copies of the step, cards and results captured by value, since the loop
                // variable and the caller's references may be gone when the clock fires.
                runStep(step, matchCards, results);
            }, this);
        at += step.wait;
    }
}

// An unwagered line still gets the amount in its box, as what it would have won. A wagered 40
// fills the box, sounds and adds 40 to the ticker; an unwagered 40 only fills the box.
void SlotLotto_Game::showWin(SlotLotto_Line* line, bool wagered, bool match, double amount)
{
    if (wagered && amount > 0) {
        // Two overlapping plays make the win louder.
        playSound(&SoundManager::play_SlotLottoWin);
        playSound(&SoundManager::play_SlotLottoWin);
    }
    if (match)
        line->setMatchWinnings(amount);
    else
        line->setHandBonusWinnings(amount);
    if (wagered)
        tickerAdd(amount);
}

void SlotLotto_Game::runStep(const Step& step, const QString& matchCards, const SlotLottoRules::ResultList& results)
{
    const auto result = step.line > 0 ? R::getLine(results, step.line) : nullptr;
    const auto model = result ? result->lineModel : nullptr;
    SlotLotto_Line* line = getLine(step.line);
    const bool wagered = step.resultType == R::ResponseType__SUCCESS;
    switch (step.kind) {
    case Step::MatchDeal:
        playSound(&SoundManager::play_MatchDeal);
        dealMatchCards(matchCards);
        break;
    case Step::LineDeal:
        playSound(&SoundManager::play_LineDeal);
        if (!model || !line)
            break;
        // Cards are dealt only for response types that have result steps. Two kinds of error put
        // their text on the line instead, and other types leave it unchanged after the sound.
        if (SlotLottoRules::hasResultSteps(step.resultType))
            line->setCards(model->cards);
        else if (step.resultType == R::ResponseType__ERROR_HOST_NOT_ENOUGH_GOLD)
            line->errorOverlayShow(true, Loc(QStringLiteral("SlotLottoLineError__ERROR_HOST_NOT_ENOUGH_GOLD")));
        else if (step.resultType == R::ResponseType__ERROR_INSUFFICIENT_FUNDS)
            line->errorOverlayShow(true, Loc(QStringLiteral("SlotLottoLineError__ERROR_INSUFFICIENT_FUNDS")));
        break;
    case Step::HighlightCards:
        if (model)
            highlightMatchWinCards(*model);
        break;
    case Step::HighlightRow:
        if (line) {
            line->highlight(true);
            // An unwagered line gets an overlay without text; for a wagered one the same call
            // removes the overlay.
            line->errorOverlayShow(!wagered);
        }
        break;
    case Step::MatchWin:
        if (line && model)
            showWin(line, wagered, true, model->wonAmount_matchCards);
        break;
    case Step::HandBonusWin:
        if (line && model)
            showWin(line, wagered, false, model->wonAmount_handBonus);
        break;
    // Has no action of its own; its wait pushes the later steps back.
    case Step::Pause:
        break;
    case Step::Completed:
        // Lowered before the completion signal, so a listener that reads isDrawing or starts
        // another draw finds the board idle.
        m_drawing = false;
        emit drawingChanged();
        emit showWinningsAnimationsCompleted();
        break;
    }
}

} // namespace felt
