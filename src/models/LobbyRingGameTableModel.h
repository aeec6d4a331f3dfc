#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One ring table of a lobby list: its settings as the server sent them, the address
// key of the server that hosts it, live statistics and prepared display texts.
struct LobbyRingGameTableModel {
    qint32 roomTypeID = -1;
    qint32 roomID = -1;
    qint32 gameTypeID = -1;
    qint32 tableID = -1;
    qint32 currencyID = -1;
    QString tableName;
    qint32 maxTablePlayers = 0;
    double blind1 = 0;
    double blind2 = 0;
    double rakePercentage = 0;
    double rakeCap = 0;
    double minBuyin = 0;
    double maxBuyin = 0; // 0: no upper limit
    qint32 playerTimeoutSeconds = 0;
    qint32 playerTimeoutSeconds2 = 0;
    bool isAllInDisconnectionProtection = false;
    QString IP_Port;
    qint32 handsPerHour = 0;
    qint32 plrsFlop = 0;
    double averagePot = 0;
    qint32 numSeatedPlayers = 0;
    double goldPerHand = 0;
    double hostTaxAmount = 0;
    double goldForBBJ = 0;
    bool isRanked = false;

    QString stakesText;
    QString maxBuyInText;
    QString plrsTableText;
    QString playersPerFlopText;
    QString buyInText;
    QString avgPotText;
    QString gameTypeString;
    QString currnecyString;
    QString goldPerHandString;
    QString gameStructureString;
    QString gameStructureSmallerString;

    // Seats a table may have; a row outside this range can't be opened and is refused.
    static constexpr qint32 MIN_TABLE_PLAYERS = 2;
    static constexpr qint32 MAX_TABLE_PLAYERS = 10;

    virtual ~LobbyRingGameTableModel() = default;

    int numberOfCardsDealtIn() const;

    void doStakesText();
    void doMaxBuyInText();
    void doPlrsTableText();
    void doPlayersPerFlopText();
    void doBuyInText();
    void doAvgPotText();
    void doGameTypeText();
    void doCurrnecyText();
    void doGoldHandText();
    void doGameStructureString();
    // All texts again, in the current language.
    void updateText();

    // The least bytes one ring row takes (an empty name and address).
    static constexpr qsizetype MIN_BYTES = 5 * 4 + 4 + 4 + 6 * 8 + 3 * 4 + 4 + 2 * 4 + 8 + 4 + 3 * 8 + 4;
    // One ring row; a seat count outside 2..10 is a decode error.
    static std::shared_ptr<LobbyRingGameTableModel> parse(WireReader& r);
    // One ring row of a list: the whole row is read, and null comes back when its seat
    // count is outside 2..10, so the list can skip it and go on with the next.
    static std::shared_ptr<LobbyRingGameTableModel> parseRow(WireReader& r);
    bool hasValidSeatCount() const;

protected:
    // Fields 1 to 24 of the wire row, field 4 into `fourth`.
    void readCommon(WireReader& r, qint32& fourth);
};

// One fast-fold pool: a ring row whose fourth field is the pool's id. Pools have no
// table of their own (table id -1) and never count for a league ranking.
struct LobbyFastPokerRingGameModel : LobbyRingGameTableModel {
    qint32 gameID = -1;

    static constexpr qsizetype MIN_BYTES = LobbyRingGameTableModel::MIN_BYTES - 4;
    static std::shared_ptr<LobbyFastPokerRingGameModel> parse(WireReader& r);
    static std::shared_ptr<LobbyFastPokerRingGameModel> parseRow(WireReader& r);
};

} // namespace felt
