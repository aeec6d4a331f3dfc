/*
 * Checks the points and pot texts a host types and condenses a jackpot result for its report. The
 * live check builds on readPoints, so typing and submitting share the same bounds, and the pot
 * check adjusts only the error text of the shared payout parser. All results are returned by
 * value, with an empty errorKey meaning success.
 */
#include "privateRoom/LeagueRules.h"

#include "bbj/BBJResultModel.h"
#include "bbj/BadbeatJackpot.h"
#include "util/Utils.h"

#include <QStringList>

#include <cmath>

namespace felt::LeagueRules {

PointsInput readPoints(const QString& text, const QString& prompt)
{
    PointsInput in;
    if (text.isEmpty() || (!prompt.isEmpty() && text == prompt)) {
        in.errorKey = QStringLiteral("PointsFieldRequired");
        return in;
    }
    // A decimal is cut toward zero: 25.9 adds 25 points, -3.7 takes 3.
    double typed = 0;
    const bool read = RoomRules::readNumber(text, typed);
    const double v = std::trunc(typed);
    // The bounds are tested after the cut, so 1000000.9 passes as 1000000. They also keep the cast
    // to qint32 below in range.
    if (!read || v < POINTS_MIN || v > POINTS_MAX) {
        in.errorKey = QStringLiteral("Validate_NumberMinMax");
        in.errorArgs = { prompt, Utils::shownNumber(POINTS_MIN), Utils::shownNumber(POINTS_MAX) };
        return in;
    }
    in.points = qint32(v);
    return in;
}

// An empty field shows no error while typing, though readPoints refuses it on submit.
PointsInput checkPointsTyping(const QString& text, const QString& prompt)
{
    PointsInput in = readPoints(text, prompt);
    if (in.errorKey == QLatin1String("PointsFieldRequired"))
        return {};
    if (!in.ok()) {
        in.errorKey = QStringLiteral("Validate_NumberMinMax");
        in.errorArgs = { prompt, Utils::shownNumber(POINTS_MIN), Utils::shownNumber(POINTS_MAX) };
        return in;
    }
    // A fraction is cut: the field says which whole points go, before they go.
    double typed = 0;
    // This result carries both a key and valid points: "25.9" gives "PointsAreWhole" with points
    // 25, and ok() is false. It is a notice for the field, as readPoints accepts the same text.
    if (RoomRules::readNumber(text, typed) && typed != std::trunc(typed)) {
        in.errorKey = QStringLiteral("PointsAreWhole");
        in.errorArgs = { Utils::shownNumber(in.points) };
    }
    return in;
}

RoomRules::PayoutList readPotPayout(const QString& text)
{
    RoomRules::PayoutList list = RoomRules::parsePayoutList(text, -1, RoomRules::Notation::WithExponent);
    if (list.errorKey == QLatin1String("PrizeScheduleShouldAddUpTo100")) {
        double sum = 0;
        // Commas are removed because the strict number reader is given a plain decimal: "1,250"
        // becomes "1250". If the text still does not read, the parser's argument stays as it was.
        if (RoomRules::readNumber(QString(list.errorArg).remove(QLatin1Char(',')), sum))
            list.errorArg = Utils::numberText(sum);
    }
    return list;
}

JackpotSummary summarizeJackpot(const BBJResultModel& result, const QString& tieWord)
{
    JackpotSummary s;
    s.isWon = result.isWon;
    if (!result.isWon)
        return s;
    if (result.bBJWonModel) {
        s.losingHandString = result.bBJWonModel->losingHandString;
        s.winningCards = result.bBJWonModel->winningCards;
        s.losingCards = result.bBJWonModel->losingCards;
    }
    const BBJWinnerModel* loser = nullptr;
    const BBJWinnerModel* winner = nullptr;
    QStringList losers;
    for (const auto& row : result.bBJWinnerModels) {
        if (!row)
            continue;
        if (row->type == BadbeatJackpot::TYPE_LOSER) {
            loser = row.get();
            losers << row->nickname;
        } else if (row->type == BadbeatJackpot::TYPE_WINNER) {
            winner = row.get();
        }
    }
    // Two or more loser rows mean a tie. With the word "Tie" and losers Ann and Bob the text is
    // "Tie Ann, Bob"; the function then returns, leaving the single loser's nickname and the
    // winner's hand empty.
    s.isPlayersTied = losers.size() >= 2;
    if (s.isPlayersTied) {
        s.tieString = tieWord + QLatin1Char(' ') + losers.join(QStringLiteral(", "));
        return s;
    }
    // The loser row's hand replaces the one copied from the win record, which remains only when no
    // such row exists.
    if (loser) {
        s.losingNickname = loser->nickname;
        s.losingHandString = loser->handString;
    }
    if (winner)
        s.winningHandString = winner->handString;
    return s;
}

} // namespace felt::LeagueRules
