#pragma once

#include "models/BlindOptions.h"
#include "models/MoveOptions.h"
#include "models/SeatModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The client's copy of one open table. The controller changes it as the server's
// table messages arrive; the table screen reads the same instance.
class TableModel {
public:
    static constexpr int MIN_TABLE_PLAYERS = 2;
    static constexpr int MAX_TABLE_PLAYERS = 10;
    // Event numbers run 0..EVENT_NUMBER_MAX and wrap to 0.
    static constexpr int EVENT_NUMBER_MAX = 10000;

    // A seat count a table can have; anything else from the wire is a bad message.
    static bool isValidTableSize(int n) { return n >= MIN_TABLE_PLAYERS && n <= MAX_TABLE_PLAYERS; }
    // A known card (0..51).
    static bool isCardValue(int card) { return card >= 0 && card <= 51; }
    // A hole card as the models hold it: known, -1 face down, -2 none; anything else is none.
    static int holeCard(int card) { return (isCardValue(card) || card == -1) ? card : -2; }
    // A board card: known, else -1 (not dealt).
    static int boardCard(int card) { return isCardValue(card) ? card : -1; }

    // The seat count is kept within 2..10 whatever is passed (callers reject a bad
    // one first; this only keeps the model sound).
    TableModel(const QString& IP_Port, int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID,
               int maxTablePlayers, int numberOfCardsDealtIn);

    int roomTypeID = -1;
    int roomID = -1;
    int gameTypeID = -1;
    int gameTourneyID = -1;
    int tableID = -1;
    int maxTablePlayers = 10;
    int dealerButtonSeat = -1;
    int bigBlindSeat = 0;
    int smallBlindSeat = 0;
    double rake = 0;
    double pot = 0;
    double antesPot = 0;
    int seatsTurn = 0;
    double currentBet = 0;
    QList<std::shared_ptr<SeatModel>> seats; // exactly maxTablePlayers, never resized
    int eventNumber = 0;
    int heroSeat = -1;
    int flopCard1 = -1;
    int flopCard2 = -1;
    int flopCard3 = -1;
    int flopCard4 = -1;
    int flopCard5 = -1;
    double sb = 0;
    double bb = 0;
    double timeWhenTurnEnds = 0; // absolute, ms
    int bettingRound = -1;
    bool isTableSyncedYet = false;
    int numberOfCardsDealtIn = 2;
    double handNumberCurrent = 0;
    double handNumberPrevious = 0;
    bool ads_isAdsBeingShown = false;
    double ads_timeWhenNextHandBegins = 0; // absolute, ms
    int dealersChoice_gameTypeID = -1;
    QList<double> pots;
    QString IP_Port;
    MoveOptions moveOptions;
    BlindOptions blindOptions;

    // The index of that very seat record, -1 when it is not one of ours.
    int getSeatIndex(const SeatModel* seat) const;
    int getSeatIndex(const std::shared_ptr<SeatModel>& seat) const { return getSeatIndex(seat.get()); }
    // The seat at an index, or null when the index is not a seat of this table.
    SeatModel* seatAt(int seat) const;
    bool isSeatIndex(int seat) const { return seat >= 0 && seat < seats.size(); }
    // A seat index or -1 (no seat).
    bool isSeatOrNone(int seat) const { return seat == -1 || isSeatIndex(seat); }
    bool isPotIndex(int index) const { return index >= 0 && index < pots.size(); }

    void resetBoard();
    void clearBoard();
    double getRemainingSecondsForTurn() const;
    double getRemainingTimeBeforeNextHandMS() const;
    bool roomAtTable() const;
};

} // namespace felt
