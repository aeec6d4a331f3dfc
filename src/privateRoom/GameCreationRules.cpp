/*
 * Turns the raw texts and picker values of the three creation forms into either a request or the
 * first failed check. The validators share one path: a table of required texts is walked in order,
 * the typed numbers are read into optionals, the limits are tested, and only then is the request
 * filled. That order matters, because the final block dereferences the optionals without testing
 * them again. Amounts stay in integer hundredths until they are copied into the request, so
 * comparisons with the limits involve no fractions. No state that changes is kept between calls.
 */
#include "privateRoom/GameCreationRules.h"

#include "util/Utils.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "privateRoom/RoomRules.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace felt::GameCreationRules {

const QList<int> PLAYERS_PER_TABLE = { 2, 3, 4, 5, 6, 7, 8, 9, 10 };
const QList<int> MIN_BUY_IN_BBS = { 10, 15, 20, 30, 40, 50, 75, 100, 150, 200, 250, 300 };
// The leading 0 is the "no maximum" entry, which validateRingGame lets through whatever the
// minimum is.
const QList<int> MAX_BUY_IN_BBS
    = { 0, 10, 15, 20, 30, 40, 50, 75, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 800, 900, 1000 };
// The ends of this list, 5 and 120, are also the limits validateRingGame tests, so a longer or
// shorter entry needs both places changed.
const QList<int> GAME_SPEED_SECONDS = { 5, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120 };
const QList<int> RAKE_PERCENT = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };

namespace {

// A field with no registered prompt yields an empty string from the lookup, so only emptiness
// counts for it. Blanks alone are not missing here; in a number field they go on to readValue and
// become 0.
bool missing(const QString& text, const QString& field, const Prompts& prompts)
{
    if (text.isEmpty())
        return true;
    const QString prompt = prompts.value(field);
    return !prompt.isEmpty() && text == prompt;
}

// A typed number: blanks alone read 0, anything but a plain decimal does not read.
std::optional<double> readValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    double v = 0;
    if (!RoomRules::readNumber(text, v))
        return std::nullopt;
    return v;
}

// A typed amount in whole hundredths, the unit its limits are compared in.
std::optional<qint64> readHundredths(const QString& text)
{
    const std::optional<double> v = readValue(text);
    // Beyond 2^53 hundredths a double no longer holds every whole hundredth; a
    // third decimal would be rounded to another figure.
    if (!v || std::fabs(*v) > 9.0e13 || (!text.trimmed().isEmpty() && !Utils::plainTypedAmount(text)))
        return std::nullopt;
    // Rounding, not a cast, because a decimal is seldom exact in binary: 0.29 * 100 comes out just
    // under 29, and cutting it would give 28. The size test above has to come first, so that the
    // product stays within what a double and a qint64 hold exactly.
    return std::llround(*v * 100.0);
}

double units(qint64 hundredths) { return double(hundredths) / 100.0; }

FormFailure mark(const char* key, const char* field) { return { QString::fromLatin1(key), {}, QString::fromLatin1(field), 0 }; }
FormFailure alert(const char* key, const QStringList& args = {}) { return { QString::fromLatin1(key), args, QString(), 0 }; }

} // namespace

// The floor of 5 applies up to 20 seconds; above that the quarter counts: 15 gives 3.75 and so 5,
// 30 gives 7.5 and so 7, 120 gives 30.
int secondTimeout(int actionSeconds) { return int(std::max(actionSeconds / 4.0, 5.0)); }

QString shortestDecimal(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Checks run from required fields to limits, and the first failure returns, so their order decides
// which message the user sees. The blinds are settled before the ante, which is measured against
// them, and the minimum buy-in before the maximum.
std::variant<FormFailure, RingGameRequest> validateRingGame(const RingGameInput& in)
{
    // The row order is the order in which empty fields are reported. The member pointer lets one
    // loop fetch each text from the input, so another required field needs just a row here.
    static const struct {
        const char* field;
        const char* key;
        QString RingGameInput::*text;
    } required[] = {
        { "tableNameInput", "TableNameRequired", &RingGameInput::tableName },
        { "bigBlindInput", "BigBlindRequired", &RingGameInput::bigBlind },
        { "smallBlindInput", "SmallBlindRequired", &RingGameInput::smallBlind },
        { "anteInput", "AnteRequired", &RingGameInput::ante },
        { "rakeCapInput", "RakeCapRequired", &RingGameInput::rakeCap },
        { "currencyForBBJInput", "ChipsforBBJRequired", &RingGameInput::currencyForBBJ },
        { "hitAndRunMinutesInput", "HitAndRunMinutesRequired", &RingGameInput::hitAndRunMinutes },
    };
    for (const auto& r : required)
        if (missing(in.*(r.text), QString::fromLatin1(r.field), in.prompts))
            return mark(r.key, r.field);

    const std::optional<qint64> sb = readHundredths(in.smallBlind);
    const std::optional<qint64> bb = readHundredths(in.bigBlind);
    const std::optional<qint64> ante = readHundredths(in.ante);
    // Without rake the room sends none, whatever the rake controls show.
    const int rake = in.isCanRake ? in.rake : 0;
    const std::optional<qint64> rakeCap = in.isCanRake ? readHundredths(in.rakeCap) : std::optional<qint64>(0);
    const std::optional<qint64> bbj = readHundredths(in.currencyForBBJ);
    const std::optional<qint64> hitAndRun = readHundredths(in.hitAndRunMinutes);
    const int timeout2 = secondTimeout(in.playerTimeoutSeconds);

    // QString counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // uses two of the 35.
    const qsizetype nameLength = in.tableName.size();
    if (nameLength < 1 || nameLength > 35)
        return mark("TableNameRequiredLentgth", "tableNameInput");
    if (!GameConstants::isRingGameStructure(in.gameTypeID))
        return alert("GameTypeNotRing");
    if (in.maxTablePlayers < 2 || in.maxTablePlayers > 10)
        return alert("PlayersPerTableError");
    // Compared only when both texts read as numbers; an unreadable one falls through to the checks
    // below. Equal blinds pass.
    if (sb && bb && *sb > *bb)
        return mark("SBSmallerThanBB", "smallBlindInput");
    // In hundredths: blinds run from 0.01 to 2,000,000.00.
    constexpr qint64 MIN_BLIND = 1, MAX_BLIND = 200000000;
    // An unreadable small blind has to leave here, since the next condition dereferences it.
    if (!sb)
        return mark("BBandSBConstraints", "smallBlindInput");
    if (!bb || *sb < MIN_BLIND || *sb > MAX_BLIND || *bb < MIN_BLIND || *bb > MAX_BLIND)
        return mark("BBandSBConstraints", "bigBlindInput");
    if (!ante || *ante < 0 || *ante > *sb || *ante > *bb)
        return mark("AnteSizeError", "anteInput");
    if (rake < 0 || rake > 10)
        return alert("RakeSizeError");
    if (!rakeCap || *rakeCap < 0)
        return mark("RakeCapError", "rakeCapInput");
    // Buy-ins are whole numbers of big blinds, so they compare as such.
    if (in.minBuyinBBs < 10)
        return alert("MinBuyinError");
    // 0 passes as no maximum, and a maximum equal to the minimum passes too: with a minimum of 50,
    // both 0 and 50 are accepted and 40 is not.
    if (in.maxBuyinBBs < 0 || (in.maxBuyinBBs != 0 && in.maxBuyinBBs < in.minBuyinBBs))
        return alert("MaxBuyinError");
    if (in.playerTimeoutSeconds < 5 || in.playerTimeoutSeconds > 120)
        return alert("GameSpeedError");
    if (timeout2 < 5 || timeout2 > 120)
        return alert("GameSpeedError");
    if (!bbj || *bbj < 0)
        return mark("GoldForBBJError", "currencyForBBJInput");
    if (!hitAndRun || *hitAndRun < 0)
        return mark("HitAndRunTimeMintuesError", "hitAndRunMinutesInput");

    RingGameRequest r;
    r.tableName = in.tableName;
    r.gameTypeID = in.gameTypeID;
    r.maxTablePlayers = in.maxTablePlayers;
    r.smallBlind = units(*sb);
    r.bigBlind = units(*bb);
    r.ante = units(*ante);
    r.rake = rake;
    r.rakeCap = units(*rakeCap);
    // The count of big blinds is multiplied by the blind in 64-bit hundredths and converted once:
    // 50 big blinds of 2.00 are 50 * 200 = 10000, sent as 100.0. A maximum of 0 stays 0 through
    // the same sum.
    r.minBuyin = units(in.minBuyinBBs * *bb);
    r.maxBuyin = units(in.maxBuyinBBs * *bb);
    r.playerTimeoutSeconds = in.playerTimeoutSeconds;
    r.playerTimeoutSeconds2 = timeout2;
    r.isAllInDisconnectionProtection = in.isAllInDisconnectionProtection;
    r.currencyForBBJ = units(*bbj);
    // The ranked flag is dropped without a message in a room that is not a league.
    r.isRanked = in.roomTypeID == GameConstants::ROOM_TYPE____LEAGUE && in.isRanked;
    // Minutes may carry two decimals: "1.5" is read as 150 hundredths, becomes 1.5 again and is
    // sent as 90000 ms.
    r.hitAndRunMS = units(*hitAndRun) * 60000.0;
    r.isShowHandsWhenEveryoneAllin = in.isShowHandsWhenEveryoneAllin;
    r.isGPS = in.isGPS;
    return r;
}

// Unlike the other two forms, every missing text gives the same message key, and only the marked
// field tells them apart.
std::variant<FormFailure, SlotLottoRequest> validateSlotLotto(const SlotLottoInput& in)
{
    static const struct {
        const char* field;
        QString SlotLottoInput::*text;
    } required[] = {
        { "tableNameInput", &SlotLottoInput::tableName },
        { "minBetInput", &SlotLottoInput::minBet },
        { "maxBetInput", &SlotLottoInput::maxBet },
    };
    for (const auto& r : required)
        if (missing(in.*(r.text), QString::fromLatin1(r.field), in.prompts))
            return mark("PleaseFillOutAllFields", r.field);
    const std::optional<qint64> minBet = readHundredths(in.minBet);
    const std::optional<qint64> maxBet = readHundredths(in.maxBet);
    // In hundredths: each bet runs from 0.01 to 1,000,000.00.
    constexpr qint64 LOW = 1, HIGH = 100000000;
    if (!minBet || *minBet < LOW || *minBet > HIGH)
        return mark("SlotLottoMinMaxBetConstraints", "minBetInput");
    if (!maxBet || *maxBet < LOW || *maxBet > HIGH)
        return mark("SlotLottoMinMaxBetConstraints", "maxBetInput");
    // A minimum above the maximum is the server's to refuse.
    return SlotLottoRequest { in.tableName, in.is5CardGame, units(*minBet), units(*maxBet), in.slotLottoPrizeTier };
}

// The cards are read in fixed pairs without separators, and text after the tenth character is
// ignored. "AcKdQhJsTc" passes, while "Ac Kd Qh Js" is cut into "Ac", " K", "d " and so on, and
// fails with " K". Matching is case-sensitive and ten is written T. The length test guards the
// pairs: after it, each has the two characters indexed below.
FormFailure checkCards(const QString& text)
{
    if (text.size() < 10)
        return alert("CardsLength");
    QStringList cards;
    for (int i = 0; i < 5; ++i)
        cards << text.mid(i * 2, 2);
    // Repeats are found before ranks and suits are looked at.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (cards[i] == cards[j])
                return alert("CardsUsedOnce");
    static const QString ranks = QStringLiteral("AKQJT98765432");
    static const QString suits = QStringLiteral("cdhs");
    for (const QString& c : cards)
        if (!ranks.contains(c[0]) || !suits.contains(c[1]))
            return alert("CardNotValid", { c });
    // A failure with an empty key means the cards passed; validateJackpot tests just that.
    return {};
}

std::variant<FormFailure, JackpotRequest> validateJackpot(const JackpotInput& in)
{
    // The position of the last four rows is part of the logic: the share loop below reads them as
    // required[4 + i], and the request takes shares 0 to 3 as loser, winner, table and reseed. A
    // row inserted before them shifts that index and must be matched there.
    static const struct {
        const char* field;
        const char* key;
        QString JackpotInput::*text;
    } required[] = {
        { "nameInput", "NameRequired", &JackpotInput::name },
        { "descriptionInput", "DescriptionRequired", &JackpotInput::description },
        { "seededAmountInput", "SeededAmountRequired", &JackpotInput::seededAmount },
        { "minCardsToWinInput", "MinCardsToWinRequired", &JackpotInput::minCardsToWin },
        { "loserPercentageInput", "LoserPercentageRequired", &JackpotInput::loserPercentage },
        { "winnerPercentageInput", "WinnerPercentageRequired", &JackpotInput::winnerPercentage },
        { "tableSharePercentageInput", "TableSharePercentageRequired", &JackpotInput::tableSharePercentage },
        { "reseedPercentageInput", "ReseedPercentageRequired", &JackpotInput::reseedPercentage },
    };
    for (const auto& r : required) {
        const QString& text = in.*(r.text);
        // The description is a text area: its prompt is no text.
        const bool isArea = r.text == &JackpotInput::description;
        if (isArea ? text.isEmpty() : missing(text, QString::fromLatin1(r.field), in.prompts))
            return mark(r.key, r.field);
    }

    // A field that holds no number fails its own check rather than being sent.
    const std::optional<qint64> seed = readHundredths(in.seededAmount);
    if (!seed)
        return mark("SeededAmountRequired", "seededAmountInput");
    // Shares are read as plain doubles, not hundredths, so a third decimal such as 33.333 is kept.
    double shares[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto& r = required[4 + i];
        const std::optional<double> v = readValue(in.*(r.text));
        if (!v)
            return mark(r.key, r.field);
        shares[i] = *v;
    }

    const FormFailure cards = checkCards(in.minCardsToWin);
    if (!cards.key.isEmpty())
        return cards;
    // Exactly 100 as doubles, as the server counts it.
    const double sum = shares[0] + shares[1] + shares[2] + shares[3];
    // The alert shows the sum in its shortest exact form, so a total that misses 100 by a rounding
    // step is not displayed as 100. Shares of 50, 25, 15 and 5 report "95".
    if (sum != 100)
        return alert("BBJAddUpTo100", { shortestDecimal(sum) });
    if (in.gameTypeIDs.isEmpty())
        return alert("OneGameRequired");

    JackpotRequest r;
    r.name = in.name;
    r.description = in.description;
    r.seededAmount = units(*seed);
    // Renewal is not a separate input: a reseed share of 10 turns it on, a share of 0 leaves it
    // off.
    r.isRenew = shares[3] > 0;
    r.minCardsToWin = in.minCardsToWin;
    r.loserPercentage = shares[0];
    r.winnerPercentage = shares[1];
    r.tableSharePercentage = shares[2];
    r.reseedPercentage = shares[3];
    r.gameTypeIDs = in.gameTypeIDs;
    return r;
}

// Codes not listed give false, so a further refusal code has to be added here before it is
// recognised.
bool isJackpotRefusal(int dialogCode)
{
    using D = LobbyDialogMessage;
    switch (dialogCode) {
    case D::addBBJ___constraint_nameNotSet:
    case D::addBBJ___constraint_seedZero:
    case D::addBBJ___constraint_reseedZero:
    case D::addBBJ___constraint_cardsFormat:
    case D::addBBJ___constraint_percentagesAddUp100:
    case D::addBBJ___constraint_oneGameTypeRequired:
    case D::bbj___gameTypeAlreadyCollectingConstraint:
    case D::addBBJ___constraint_tooLittleChipsToSeedThatAmount:
        return true;
    default:
        return false;
    }
}

} // namespace felt::GameCreationRules
