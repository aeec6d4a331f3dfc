#pragma once

#include "models/LazyTexts.h"
#include "wire/CompactText.h"

#include <QString>

#include <memory>

namespace felt {

class RowBlocks;
class WireReader;

// One ring table of a lobby list: its settings as the server sent them, the address
// key of the server that hosts it, live statistics and prepared display texts.
struct LobbyRingGameTableModel {
protected:
    struct Texts;

private:
    // What the destructor reads comes first, in the row's first cache lines: a push
    // frees thousands of rows nobody has looked at since they came.
    LazyTexts<Texts> m_texts;

public:
    QString IP_Port;
    // Kept in the row: see CompactText.
    CompactText tableNameText;
    qint32 roomTypeID = -1;
    qint32 roomID = -1;
    qint32 gameTypeID = -1;
    qint32 tableID = -1;
    qint32 currencyID = -1;
    QString tableName() const { return tableNameText.toString(); }
    void setTableName(const QString& name) { tableNameText = CompactText(name); }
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
    qint32 handsPerHour = 0;
    qint32 plrsFlop = 0;
    double averagePot = 0;
    qint32 numSeatedPlayers = 0;
    double goldPerHand = 0;
    double hostTaxAmount = 0;
    double goldForBBJ = 0;
    bool isRanked = false;

    // The display texts, made when first asked for (a view asks only for the rows it
    // shows) and made again after a language change. A decoded row keeps only its
    // wire values until then.
    const QString& stakesText() const { return texts().stakesText; }
    const QString& maxBuyInText() const { return texts().maxBuyInText; }
    const QString& plrsTableText() const { return texts().plrsTableText; }
    const QString& playersPerFlopText() const { return texts().playersPerFlopText; }
    const QString& buyInText() const { return texts().buyInText; }
    const QString& avgPotText() const { return texts().avgPotText; }
    const QString& gameTypeString() const { return texts().gameTypeString; }
    const QString& currnecyString() const { return texts().currnecyString; }
    const QString& goldPerHandString() const { return texts().goldPerHandString; }
    const QString& gameStructureString() const { return texts().gameStructureString; }
    const QString& gameStructureSmallerString() const { return texts().gameStructureSmallerString; }
    bool hasTexts() const { return m_texts.made() != nullptr; }

    // Seats a table may have; a row outside this range can't be opened and is refused.
    static constexpr qint32 MIN_TABLE_PLAYERS = 2;
    static constexpr qint32 MAX_TABLE_PLAYERS = 10;

    virtual ~LobbyRingGameTableModel() = default;

    int numberOfCardsDealtIn() const;

    // A statistics push changed one value: its text follows, if the texts are made.
    void doPlrsTableText();
    void doPlayersPerFlopText();
    void doAvgPotText();
    // Every text again, in the current language, when next asked for.
    void updateText() { m_texts.reset(); }

    // The least bytes one ring row takes (an empty name and address).
    static constexpr qsizetype MIN_BYTES = 5 * 4 + 4 + 4 + 6 * 8 + 3 * 4 + 4 + 2 * 4 + 8 + 4 + 3 * 8 + 4;
    // One ring row; a seat count outside 2..10 is a decode error.
    static std::shared_ptr<LobbyRingGameTableModel> parse(WireReader& r);
    // One ring row of a list: the whole row is read, and null comes back when its seat
    // count is outside 2..10, so the list can skip it and go on with the next. The
    // rows of one list are made in `blocks`, when given.
    static std::shared_ptr<LobbyRingGameTableModel> parseRow(WireReader& r, RowBlocks* blocks = nullptr);
    bool hasValidSeatCount() const;

protected:
    struct Texts {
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
    };
    const Texts& texts() const;
    QString plrsTableTextNow() const;
    QString playersPerFlopTextNow() const;
    QString avgPotTextNow() const;

    // Fields 1 to 24 of the wire row, field 4 into `fourth`.
    void readCommon(WireReader& r, qint32& fourth);
};

// One fast-fold pool: a ring row whose fourth field is the pool's id. Pools have no
// table of their own (table id -1) and never count for a league ranking.
struct LobbyFastPokerRingGameModel : LobbyRingGameTableModel {
    qint32 gameID = -1;

    static constexpr qsizetype MIN_BYTES = LobbyRingGameTableModel::MIN_BYTES - 4;
    static std::shared_ptr<LobbyFastPokerRingGameModel> parse(WireReader& r);
    static std::shared_ptr<LobbyFastPokerRingGameModel> parseRow(WireReader& r, RowBlocks* blocks = nullptr);
};

} // namespace felt

// A shared pointer is two plain pointers: lists of rows move them as bytes, so a
// change in the middle of a large lobby list is one memmove.
Q_DECLARE_TYPEINFO(std::shared_ptr<felt::LobbyRingGameTableModel>, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(std::shared_ptr<felt::LobbyFastPokerRingGameModel>, Q_RELOCATABLE_TYPE);
