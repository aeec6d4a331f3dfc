#pragma once

#include "privateRoom/FormFailure.h"

#include <QHash>
#include <QList>
#include <QString>

#include <variant>

namespace felt {

// The checks of the forms that add a ring game, a lottery game or a bad-beat
// jackpot to a room, without a screen: each validator takes the texts and picker
// values as the form holds them and gives the first failed check or the request.
// A failure with an empty field is shown as an alert, else on its field.
// Amounts are compared in whole hundredths; a text that is no number fails the
// field's own range check (or its required check where it has none).
namespace GameCreationRules {

// The prompts of the one-line inputs, by field name: a text equal to its prompt
// counts as empty.
using Prompts = QHash<QString, QString>;

// ---- ring game ----
struct RingGameInput {
    int roomTypeID = 2;
    bool isCanRake = false;
    QString tableName;
    int gameTypeID = 1;
    int maxTablePlayers = 10;
    QString smallBlind, bigBlind, ante;
    int rake = 5; // whole percent
    QString rakeCap;
    int minBuyinBBs = 50;
    int maxBuyinBBs = 0; // 0: no maximum
    int playerTimeoutSeconds = 30;
    QString currencyForBBJ;
    QString hitAndRunMinutes;
    bool isAllInDisconnectionProtection = false;
    bool isShowHandsWhenEveryoneAllin = false;
    bool isGPS = false;
    bool isRanked = false;
    Prompts prompts;
};

// What the create message carries, amounts in units (the sender scales them).
struct RingGameRequest {
    QString tableName;
    int gameTypeID = 0;
    int maxTablePlayers = 0;
    double smallBlind = 0, bigBlind = 0, ante = 0;
    double rake = 0, rakeCap = 0;
    double minBuyin = 0, maxBuyin = 0;
    int playerTimeoutSeconds = 0, playerTimeoutSeconds2 = 0;
    bool isAllInDisconnectionProtection = false;
    double currencyForBBJ = 0;
    bool isRanked = false;
    double hitAndRunMS = 0;
    bool isShowHandsWhenEveryoneAllin = false;
    bool isGPS = false;
};

// The picker entries of the ring-game form (values only; the screen labels them).
extern const QList<int> PLAYERS_PER_TABLE;
extern const QList<int> MIN_BUY_IN_BBS;
extern const QList<int> MAX_BUY_IN_BBS;
extern const QList<int> GAME_SPEED_SECONDS;
extern const QList<int> RAKE_PERCENT;

// The second time-out of an action time: the greater of t / 4 and 5, cut.
int secondTimeout(int actionSeconds);

std::variant<FormFailure, RingGameRequest> validateRingGame(const RingGameInput& in);

// ---- lottery game ----
struct SlotLottoInput {
    QString tableName;
    bool is5CardGame = false;
    QString minBet, maxBet;
    QString slotLottoPrizeTier = QStringLiteral("TIER3");
    Prompts prompts;
};
struct SlotLottoRequest {
    QString tableName;
    bool is5CardGame = false;
    double minBet = 0, maxBet = 0;
    QString slotLottoPrizeTier;
};
std::variant<FormFailure, SlotLottoRequest> validateSlotLotto(const SlotLottoInput& in);

// ---- bad-beat jackpot ----
struct JackpotInput {
    QString name;
    QString description; // multi-line: only an empty text is missing
    QString seededAmount;
    QString minCardsToWin;
    QString loserPercentage, winnerPercentage, tableSharePercentage, reseedPercentage;
    QList<int> gameTypeIDs; // the selected rows, in row order
    Prompts prompts;
};
struct JackpotRequest {
    QString name;
    QString description;
    double seededAmount = 0;
    bool isRenew = false;
    QString minCardsToWin; // the whole text as typed
    double loserPercentage = 0, winnerPercentage = 0, tableSharePercentage = 0, reseedPercentage = 0;
    QList<int> gameTypeIDs;
};
std::variant<FormFailure, JackpotRequest> validateJackpot(const JackpotInput& in);
// Whether a server dialog code is one of those that refuse a new jackpot.
bool isJackpotRefusal(int dialogCode);

// The first fault of the five two-character cards at the start of the text:
// "CardsLength", "CardsUsedOnce" or "CardNotValid" with the card; empty when good.
FormFailure checkCards(const QString& text);

// Shortest decimal text that reads back as the same double ("99.99999999999999").
QString shortestDecimal(double value);

} // namespace GameCreationRules
} // namespace felt
