/*
 * Turns the five typed bets into hundredths, decides what a press on draw leads to, and works out
 * the timing and card layout of the draw that follows. betCents() is the base: the line check, the
 * sum and the wager records all read a text through it, so they agree on what it is worth. The
 * functions keep no state between calls apart from one cached pattern.
 */
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"

#include "constants/BriselConstants.h"
#include "util/Utils.h"
#include "view/helpers/textInput/AmountRule.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace felt::SlotLottoRules {

QString betInputRule(const QString& input)
{
    // What the field takes of a paste: the digits and the signs an amount is
    // written with, as typed; whether that is a figure is for betCents to say.
    QString text;
    text.reserve(input.size());
    // Taken once, at the first call, and then tried on one character at a time, so it has to match
    // a single allowed character.
    static const QRegularExpression allowed = AmountRule::allowed();
    for (QChar c : input)
        if (allowed.match(QString(c)).hasMatch())
            text.append(c);
    return text.trimmed();
}

std::optional<qint64> betCents(const QString& raw)
{
    if (raw.trimmed().isEmpty())
        return 0;
    // Brings the typed text into the plain form the loop below reads: digits with '.' as the
    // decimal point.
    const std::optional<QString> plain = Utils::plainTypedAmount(raw);
    if (!plain)
        return std::nullopt;
    qint64 whole = 0;
    qint64 fraction = 0;
    int decimals = 0;
    bool point = false;
    bool anyDigit = false;
    for (QChar c : *plain) {
        if (c == QLatin1Char('.')) {
            point = true;
            continue;
        }
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
        anyDigit = true;
        const int d = c.unicode() - '0';
        if (point) {
            ++decimals;
            fraction = fraction * 10 + d;
        } else {
            // Tested before the multiplication: whole stays below about 9e13, so the later step to
            // hundredths gives at most about 9e15, well within 64 bits.
            if (whole > 9'000'000'000'000LL)
                return std::nullopt;
            whole = whole * 10 + d;
        }
    }
    // A lone "." has no digit and must not pass as 0.
    if (!anyDigit)
        return std::nullopt;
    // A single decimal stands for tenths: "2.5" leaves fraction 5, made 50, which gives 250.
    // "2.05" also leaves 5, but with two decimals, and gives 205.
    if (decimals == 1)
        fraction *= 10;
    return whole * 100 + fraction;
}

bool betValidate(const QString& text, double minBet, double maxBet)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto cents = betCents(text);
    // Both limits are allowed. A typed "0" is not the same as an empty line: with a minimum above
    // 0 it fails here.
    return cents && *cents >= Utils::toCents(minBet) && *cents <= Utils::toCents(maxBet);
}

double getBets(const BetTexts& bets)
{
    // Added up as integers, so 0.10 and 0.20 make exactly 30 and checkDraw() can compare the sum
    // with 0.
    qint64 sum = 0;
    for (const QString& b : bets)
        sum += betCents(b).value_or(0);
    return double(sum) / 100;
}

bool isAnyBetValid(const BetTexts& bets, double amount)
{
    const qint64 limit = Utils::toCents(amount);
    for (const QString& b : bets)
        if (const auto cents = betCents(b); cents && *cents <= limit)
            return true;
    return false;
}

int firstInvalidLine(const BetTexts& bets, double minBet, double maxBet)
{
    for (int i = 0; i < LINES; ++i)
        if (!betValidate(bets[i], minBet, maxBet))
            return i + 1;
    return 0;
}

QList<SlotLotto_WagerModel> getWagers(const BetTexts& bets)
{
    QList<SlotLotto_WagerModel> wagers;
    for (int i = 0; i < LINES; ++i)
        wagers.append(SlotLotto_WagerModel(i + 1, double(betCents(bets[i]).value_or(0)) / 100));
    return wagers;
}

DrawCheck checkDraw(double currency, double minBet, double maxBet, const BetTexts& bets)
{
    DrawCheck c;
    if (Utils::toCents(currency) < Utils::toCents(minBet))
        c.outcome = DrawCheck::OpenAddCurrency;
    else if (getBets(bets) == 0)
        c.outcome = DrawCheck::EnterBetCallout;
    else if (!isAnyBetValid(bets, currency))
        c.outcome = DrawCheck::WagerAmountCallout;
    else if ((c.line = firstInvalidLine(bets, minBet, maxBet)) != 0)
        c.outcome = DrawCheck::LineCallout;
    else
        c.wagers = getWagers(bets);
    return c;
}

bool hasResultSteps(int resultType)
{
    return resultType == SlotLotto_LineWagerResultModel::ResponseType__SUCCESS
        || resultType == SlotLotto_LineWagerResultModel::ResponseType__SUCCESS_UNWAGERED;
}

// The deal part takes 0.2 + 5 x 0.2 + 0.25 = 1.45 seconds, whatever the results. Each line that
// hasResultSteps() accepts adds 0.75, so two such lines complete at 2.95 seconds and all five at
// 5.2. A line without a usable result is still dealt, with type -1.
QList<DrawStep> drawSchedule(const ResultList& results)
{
    auto typeOf = [&results](int line) {
        const auto r = SlotLotto_LineWagerResultModel::getLine(results, line);
        return r && r->lineModel ? r->responseTypeID : -1;
    };
    QList<DrawStep> steps;
    steps.append({ DrawStep::MatchDeal, 0, -1, 0.2 });
    for (int line = 1; line <= LINES; ++line)
        steps.append({ DrawStep::LineDeal, line, typeOf(line), 0.2 });
    steps.append({ DrawStep::Pause, 0, -1, 0.25 });
    for (int line = 1; line <= LINES; ++line) {
        const int type = typeOf(line);
        if (!hasResultSteps(type))
            continue;
        steps.append({ DrawStep::HighlightCards, line, type, 0.125 });
        steps.append({ DrawStep::HighlightRow, line, type, 0.25 });
        steps.append({ DrawStep::MatchWin, line, type, 0.125 });
        steps.append({ DrawStep::Pause, line, type, 0.125 });
        steps.append({ DrawStep::HandBonusWin, line, type, 0.125 });
    }
    steps.append({ DrawStep::Completed, 0, -1, 0 });
    return steps;
}

double completionSeconds(const QList<DrawStep>& steps)
{
    double t = 0;
    for (const DrawStep& s : steps) {
        if (s.kind == DrawStep::Completed)
            return t;
        t += s.wait;
    }
    return t;
}

CardSlots splitCards(const QString& text)
{
    CardSlots s;
    if (text.isEmpty())
        return s;
    // Ten characters are five codes of two. "AsKdQh" is read as three cards: As, Kd and Qh go to
    // indexes 1 to 3, while 0 and 4 stay empty.
    s.is5Cards = text.size() == 10;
    if (s.is5Cards) {
        for (int k = 0; k < 5; ++k)
            s.codes[k] = text.mid(2 * k, 2);
    } else {
        for (int k = 0; k < 3; ++k)
            s.codes[k + 1] = text.mid(2 * k, 2);
    }
    return s;
}

std::array<double, 5> slotPositions(double groupWidth, double w)
{
    // The middle slot is placed first and the others step outwards by the card width plus 3. A row
    // of 300 with cards of 50 gives 19, 72, 125, 178 and 231. In a row narrower than five cards
    // and four gaps the first x is negative.
    std::array<double, 5> x {};
    x[2] = (groupWidth - w) / 2;
    x[1] = x[2] - w - 3;
    x[0] = x[1] - w - 3;
    x[3] = x[2] + w + 3;
    x[4] = x[3] + w + 3;
    return x;
}

bool cardTextIncludes(const QString& text, const QString& code)
{
    // The test for an empty code is needed because QString::contains() finds an empty string in
    // any text, so a hidden slot would count as included.
    return !code.isEmpty() && !text.isEmpty() && text.contains(code);
}

quint32 netColor(double net)
{
    // Judged in hundredths, so a net that comes to 0 there gets the neutral grey and not the
    // colour of a gain or a loss.
    const qint64 cents = Utils::toCents(net);
    if (cents == 0)
        return 0xEEEEEE;
    return cents < 0 ? BriselConstants::RED : BriselConstants::GREEN;
}

quint32 lineStripeColor(int lineNumber)
{
    return lineNumber % 2 == 0 ? BriselConstants::THEME_COLOR_LIGHTER2 : BriselConstants::THEME_COLOR_LIGHTER;
}

} // namespace felt::SlotLottoRules
