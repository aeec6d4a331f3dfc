#pragma once

#include "models/SlotLotto_LineWagerResultModel.h"
#include "models/SlotLotto_WagerModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace felt {

// The lottery's bet, sum, check and schedule rules, kept apart from the views
// so that they can be tested without drawing anything. Money is compared in
// whole hundredths.
namespace SlotLottoRules {

constexpr int LINES = 5;
using BetTexts = std::array<QString, LINES>;

// The bet input's rule after a change: what an amount field takes (AmountRule),
// trimmed; the figure itself is kept as typed.
QString betInputRule(const QString& text);

// A bet text in hundredths, read as the shown language writes amounts: empty
// is 0; a text that is not a decimal with at most two decimals (".", "1.2.3",
// "-1", "5e2", "1.234" in English) is none.
std::optional<qint64> betCents(const QString& text);

// One line's check: empty passes; otherwise the bet must read as a number
// within [minBet, maxBet]. Whether the table amount covers it is the server's
// to say.
bool betValidate(const QString& text, double minBet, double maxBet);

// The sum of the five bets; texts that are no number count 0.
double getBets(const BetTexts& bets);
// True at the first line whose bet (0 when empty) is not above the amount.
bool isAnyBetValid(const BetTexts& bets, double amount);
// The first line (1..5) whose own check fails, or 0.
int firstInvalidLine(const BetTexts& bets, double minBet, double maxBet);
// Five records, lines 1 to 5, an empty line with 0.
QList<SlotLotto_WagerModel> getWagers(const BetTexts& bets);

// What pressing draw leads to, checked in this order.
struct DrawCheck {
    enum Outcome { OpenAddCurrency, EnterBetCallout, WagerAmountCallout, LineCallout, Send };
    Outcome outcome = Send;
    int line = 0; // the failing line of LineCallout
    QList<SlotLotto_WagerModel> wagers; // Send
};
DrawCheck checkDraw(double currency, double minBet, double maxBet, const BetTexts& bets);

// The timed draw sequence: every step with its wait before the next one.
struct DrawStep {
    enum Kind { MatchDeal, LineDeal, Pause, HighlightCards, HighlightRow, MatchWin, HandBonusWin, Completed };
    Kind kind = Pause;
    int line = 0;
    // The result type of the line (-1: the reply has none for it).
    int resultType = -1;
    double wait = 0;
};
using ResultList = QList<std::shared_ptr<SlotLotto_LineWagerResultModel>>;
QList<DrawStep> drawSchedule(const ResultList& results);
// Seconds from the first step to the completion step.
double completionSeconds(const QList<DrawStep>& steps);
// Whether a line's result gets the five result steps.
bool hasResultSteps(int resultType);

// A card text cut into the five slots of a row: five cards fill slots 1-5,
// anything else is read as three cards in slots 2-4 from its first six
// characters. Empty codes stand for slots that stay hidden.
struct CardSlots {
    bool is5Cards = false;
    std::array<QString, 5> codes;
};
CardSlots splitCards(const QString& text);
// The x of each slot in a row of the given width, slot 3 centred, gap 3.
std::array<double, 5> slotPositions(double groupWidth, double cardWidth);
// Whether the two-character code of a card occurs in the text, read in pairs.
bool cardTextIncludes(const QString& text, const QString& code);

// The host report's colours.
quint32 netColor(double net);
quint32 lineStripeColor(int lineNumber);

} // namespace SlotLottoRules
} // namespace felt
