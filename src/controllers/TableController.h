#pragma once

#include "models/AnteObject.h"
#include "models/TableModel.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace felt {

class ITableView;
class ServerConnection;
struct BadbeatJackPotWon;

// One seat's cards in an all-in exposure.
struct SeatCards {
    qint32 seat = -1;
    qint32 card1 = -2;
    qint32 card2 = -2;
    qint32 card3 = -2;
    qint32 card4 = -2;
};

// One seat record of a table snapshot, as read from the wire (amounts converted).
struct SyncSeatRecord {
    qint32 seatNumber = -1;
    QString nickname;
    double money = 0;
    double chips = 0;
    qint32 card1 = -2;
    qint32 card2 = -2;
    qint32 card3 = -2;
    qint32 card4 = -2;
    qint32 allIn = 0;
    std::optional<QString> avatar;
    qint32 unused = 0;
    bool isSittingIn = false;
    bool isLeaveAfterHand = false;
    bool isSittingOutAfterHand = false;
    bool isWaitForBB = false;
    bool isAutoPostBlinds = false;
    bool isMuckLosingHand = false;
    bool isAutoTopOff = false;
    bool isShowWinningHand = false;
};

// The table part of a snapshot, as read from the wire (amounts converted).
struct SyncTableRecord {
    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;
    qint32 eventNumber = 0;
    double handNumberCurrent = 0;
    double handNumberPrevious = 0;
    qint32 seatsTurn = -1;
    qint32 dealerButtonSeat = -1;
    qint32 bigBlindSeat = -1;
    qint32 smallBlindSeat = -1;
    qint32 flopCard1 = -1;
    qint32 flopCard2 = -1;
    qint32 flopCard3 = -1;
    qint32 flopCard4 = -1;
    qint32 flopCard5 = -1;
    double pot = 0;
    double rake = 0;
    double currentBet = 0;
    qint32 heroSeat = -1;
    QList<double> pots;
    bool isAdsBeingShown = false;
    double msUntilNextHand = 0;
    qint32 dealersChoiceGameTypeID = -1;
};

// The state of one open table (one fast-fold pool): applies the server's table
// messages to its model in event-number order and drives the bound screen.
//
// Every value from the wire is checked before use: an operation whose seat or pot
// index is not one of the table's does nothing; card values outside the card
// encoding read as no card.
class TableController : public std::enable_shared_from_this<TableController> {
public:
    TableController(const QString& IP_Port, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                    qint32 gameTourneyID, qint32 tableID, qint32 maxTablePlayers, qint32 numberOfCardsDealtIn);
    virtual ~TableController();
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    // ----- Binding and identity -----
    // Stores the (weak) reference and nothing more; nullptr unbinds.
    void setTableView(ITableView* view);
    // The bound screen, or null (also once the bound screen has been destroyed).
    ITableView* getTableView() const;
    const std::shared_ptr<TableModel>& getTableModel() const { return tableModel; }
    qint32 getGameTypeID() const { return tableModel->gameTypeID; }
    qint32 getGameTourneyID() const { return tableModel->gameTourneyID; }
    qint32 getTableID() const { return tableModel->tableID; }
    const QString& getIP_Port() const { return tableModel->IP_Port; }
    // The connection registered under the table's key, connected or not, or null.
    ServerConnection* getServerConnection() const;

    // ----- Leaving the registry -----
    virtual void leave();
    void closeTableFromAdmin(bool isShowDialogCloseMessage);

    // ----- Event numbers and snapshots -----
    // A resynchronisation asked for and not answered yet holds back further
    // requests of the table for this long; a snapshot ends the wait at once.
    static constexpr double RESYNC_RETRY_MS = 5000;

    // True when a numbered message may be applied; on a break in the sequence the
    // table is marked unsynchronised and a resynchronisation is asked for, unless
    // one is already on its way.
    bool eventNumberStuff(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 eventNumber);
    void syncTableStuff(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 eventNumber,
                        qint32 seatsTurn, qint32 dealerButtonSeat, qint32 bigBlindSeat, qint32 smallBlindSeat,
                        qint32 flopCard1, qint32 flopCard2, qint32 flopCard3, qint32 flopCard4, qint32 flopCard5,
                        double pot, double rake, double currentBet, qint32 heroSeat, const QList<double>& pots,
                        double handNumberCurrent, double handNumberPrevious, bool isAdsBeingShown,
                        double msUntilNextHand, qint32 dealersChoiceGameTypeID);
    void syncSeatStuff(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 seatNumber,
                       const QString& nickname, double money, double chips, qint32 card1, qint32 card2, qint32 card3,
                       qint32 card4, qint32 allIn, const std::optional<QString>& avatar, qint32 unused,
                       bool isSittingIn, bool isLeaveAfterHand, bool isSittingOutAfterHand, bool isWaitForBB,
                       bool isAutoPostBlinds, bool isMuckLosingHand, bool isAutoTopOff, bool isShowWinningHand);
    void syncSeatStuff_ClearSeats(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
                                  const QList<std::shared_ptr<SeatModel>>& seatsNotListed);
    // Ends a snapshot; the bound screen draws the table from the model.
    void tableSyncedNow();
    // Whether a resynchronisation request waits for its snapshot.
    bool isResyncPending() const { return m_resyncRequestedAtMs >= 0; }
    // A whole snapshot in its fixed order: table part, listed seats, unlisted seats
    // emptied, end. Seat records outside the table are skipped before anything else.
    void applySync(const SyncTableRecord& table, const QList<SyncSeatRecord>& seats);

    // ----- Hand flow -----
    void startNewHand();
    void assignDB(qint32 seat);
    void ante(const QList<AnteObject>& antes, double pot, const QList<double>& pots);
    void dealPreflopYourCards(qint32 heroSeat, qint32 numberOfCards, qint32 card1, qint32 card2, qint32 card3,
                              qint32 card4);
    void dealPreflop(const QList<qint32>& seats, qint32 numberOfCards);
    void dealFlop(qint32 card1, qint32 card2, qint32 card3);
    void dealTurn(qint32 card);
    void dealRiver(qint32 card);
    void betMove(qint32 seat, double chips, double moneyAfter, double rake, double pot, double currentBet,
                 qint32 subBetMove, const QList<double>& pots);
    void bettingRoundEnd(double pot, double rake, const QList<double>& pots);
    void showdownStart();
    void awardPot(qint32 seat, double amount, double moneyAfter, qint32 potIndex);
    void highlightBestHand(qint32 card1, qint32 card2, qint32 card3, qint32 card4, qint32 card5, qint32 seat,
                           const QString& nickname, const QString& handDescription);
    void highlightNotBestHand(qint32 card1, qint32 card2, qint32 card3, qint32 card4, qint32 card5, qint32 seat,
                              const QString& nickname, const QString& handDescription);
    void cards_highlightBestHand_reset();
    void exposeHand(qint32 seat, qint32 card1, qint32 card2, qint32 card3, qint32 card4);
    void exposeCardsForAllin(const QList<SeatCards>& entries);
    void muckHand(qint32 seat);
    void muckShowdownHand(qint32 seat);
    void heroFoldedCards(qint32 seat, qint32 card1, qint32 card2, qint32 card3, qint32 card4);
    void endHand();
    void cancelHand();
    void removeBBJAmount(double amount, qint32 potIndex);

    // ----- Seats and turns -----
    virtual void seatJoin(qint32 seat, const QString& nickname, const std::optional<QString>& avatar, double money,
                          bool isHero);
    void seatExit(qint32 seat, bool isHero);
    void seatSitInSitOut(qint32 seat, bool isSittingIn, bool isSittingOutAfterHand);
    void seatMoney(qint32 seat, double money);
    void seatAllIn(qint32 seat);
    void seatTurn(qint32 seat);
    void progressTimer_Show(qint32 seconds, qint32 hurryUp = 0);

    // ----- The hero's options (nothing while the hero has no seat) -----
    void playerOptions(bool isShowNLControls, qint32 hurryUp, bool canCall, bool canCheck, bool canBet,
                       double callAmount, double betMin, double betMax, bool canRaise, double raiseMin,
                       double raiseMax, qint32 timeOutSeconds, double currentBet, double timeBankMs);
    void postBlindsRequest(double amount, bool postSB, bool postBB, bool postNewBB, bool postMissedSB,
                           bool postMissedBB, bool postMissedSBandBB, bool ante, double anteAmount, qint32 seconds);
    void showLosingHandRequest(qint32 seatsTurn, bool exposeLosingHand, double seconds);
    void dealersChoice_prompt(double seconds);

    // ----- Dealer's choice, premoves, chat and extras -----
    void dealersChoice_gameChosen(qint32 chooserSeat, qint32 gameTypeID);
    void premoveSelectedOptions(qint32 option);
    void premoveOptionsVesk(qint32 selectedOption, bool fold, bool checkOrFold, bool checkOrCall);
    void playerChatMessage(const QString& nickname, const QString& text);
    void observerChatMessage(const QString& nickname, const QString& text);
    void dealerChatMessage(const QString& text, const std::optional<QList<qint32>>& cards);
    void dealerWithNickname(const QString& nameText, const std::optional<QString>& message,
                            const std::optional<QList<qint32>>& cards);
    void dealerChatMessageStrong(const QString& text);
    virtual void handNumbers(double current, double previous);
    void tableTimingSpeed(double speed);
    void showWinningHandRequest(double seconds);
    void badbeatJackpotWon(const std::shared_ptr<BadbeatJackPotWon>& record);

    // The action a bet sub-code shows at the seat.
    static int actionForSubBetMove(qint32 subBetMove);

    static constexpr bool isLog = false;
    virtual void log(const QString& text) const;

protected:
    // Unbind and leave the registry, keeping this controller alive to the end of the call.
    void detach();
    bool idsMatch(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const;
    // The bound screen for one call, or null.
    ITableView* view() const { return getTableView(); }
    // The model now names another table: a request for the old one's snapshot
    // holds nothing back.
    void forgetResyncRequest() { m_resyncRequestedAtMs = -1; }

    std::shared_ptr<TableModel> tableModel;

private:
    std::shared_ptr<ITableView* const> m_tableView;
    double m_resyncRequestedAtMs = -1; // table clock; -1 while none is outstanding
};

} // namespace felt
