#pragma once

#include "models/AnteObject.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace felt {

class TableModel;
struct BadbeatJackPotWon;

// What a table controller drives on the table screen bound to it. The screen reads
// every detail from the controller's TableModel; the operations carry only what the
// model does not hold. Controllers call them after changing the model, and only
// while the screen is bound.
//
// A controller holds a screen weakly: destroying a screen clears every controller's
// reference to it, so no controller can call a destroyed screen.
class ITableView {
public:
    ITableView();
    virtual ~ITableView();
    ITableView(const ITableView&) = delete;
    ITableView& operator=(const ITableView&) = delete;

    // The weak reference a controller keeps; it reads null once this view is gone.
    std::shared_ptr<ITableView* const> weakHandle() const { return m_handle; }

    // The turn test every screen answers with: the hero is seated, it is the hero's
    // seat's turn, and the hand is not at showdown.
    static bool isHerosTurnOf(const TableModel& model);

    virtual void view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
                      const QString& tableName) = 0;
    virtual void renderView() = 0;
    virtual void showConnectingOverlay() = 0;
    virtual void stopAnimations() = 0;

    virtual void cards_dealPreflop() = 0;
    virtual void cards_dealFlop() = 0;
    virtual void cards_dealTurn() = 0;
    virtual void cards_dealRiver() = 0;
    virtual void cards_highlightBestHand(qint32 card1, qint32 card2, qint32 card3, qint32 card4, qint32 card5,
                                         qint32 seat, const QString& nickname, const QString& handDescription) = 0;
    virtual void cards_highlightNotBestHand(qint32 card1, qint32 card2, qint32 card3, qint32 card4, qint32 card5,
                                            qint32 seat, const QString& nickname, const QString& handDescription) = 0;
    virtual void cards_exposeHand(qint32 seat) = 0;
    virtual void cards_muckHand(qint32 seat) = 0;
    virtual void cards_muckShowdownHand(qint32 seat) = 0;
    virtual void cards_heroFoldedCards(qint32 seat) = 0;

    virtual void chat_admin(const QString& text) = 0;
    virtual void chat_dealer(const QString& text, const std::optional<QList<qint32>>& cards) = 0;
    virtual void chat_dealerWithNickname(const QString& nameText, const std::optional<QString>& message,
                                         const std::optional<QList<qint32>>& cards) = 0;
    virtual void chat_dealerStrong(const QString& text) = 0;
    virtual void chat_observer(const QString& nickname, const QString& text) = 0;
    virtual void chat_player(const QString& nickname, const QString& text) = 0;

    virtual void chips_awardPot(qint32 seat, double amount, qint32 potIndex) = 0;
    virtual void chips_ante(double pot, const QList<AnteObject>& antes) = 0;

    virtual void game_startNewHand() = 0;
    virtual void game_assignDB(qint32 seat) = 0;
    virtual void game_bettingRoundStart() = 0;
    virtual void game_bettingRoundEnd() = 0;
    virtual void game_showdownStart() = 0;
    virtual void game_endHand() = 0;
    virtual void game_cancelHand() = 0;

    virtual void seat_join(qint32 seat) = 0;
    virtual void seat_exit(qint32 seat) = 0;
    virtual void seat_heroExit(qint32 seat) = 0;
    virtual void seat_heroJoin(qint32 seat) = 0;
    virtual void seat_turn(qint32 seat) = 0;
    virtual void seat_move(qint32 seat) = 0;
    virtual void seat_allIn(qint32 seat) = 0;
    virtual void seat_avatarUpdated(qint32 seat) = 0;
    virtual void seat_money(qint32 seat) = 0;
    virtual void seat_postsDeadSmallBlind(qint32 seat) = 0;
    virtual void seat_sitInSitOut(qint32 seat) = 0;

    virtual void controls_gamePlay(qint32 hurryUp, qint32 remainingSeconds) = 0;
    virtual void controls_progressTimer(qint32 seconds, qint32 hurryUp) = 0;
    virtual void controls_postBlindsRequest(qint32 seconds) = 0;
    virtual void controls_showLosingHand(qint32 seconds) = 0;
    virtual void controls_handNumbers(double current, double previous) = 0;
    virtual void controls_premoveSelectedOptions(qint32 option) = 0;
    virtual void controls_premoveOptionsVesk(qint32 selectedOption, bool fold, bool checkOrFold, bool checkOrCall) = 0;

    virtual qint32 getRoomTypeID() const = 0;
    virtual qint32 getRoomID() const = 0;
    virtual qint32 getGameTypeID() const = 0;
    virtual qint32 getGameTourneyID() const = 0;
    virtual qint32 getTableID() const = 0;
    virtual QString getTableName() const = 0;

    virtual void badbeatJackpotWon(const std::shared_ptr<BadbeatJackPotWon>& record) = 0;
    virtual bool isHerosTurn() const = 0;
    virtual bool isCreationCompleted() const = 0;
    virtual void cards_highlightBestHand_reset() = 0;
    virtual void showWinningHandRequest(double seconds) = 0;
    virtual void controls_dealersChoice_prompt(double seconds) = 0;
    virtual void controls_dealersChoice_gameChosen() = 0;
    virtual void game_tableTimingSpeed(double speed) = 0;
    virtual void chips_removeBBJ(double amount, qint32 potIndex) = 0;

private:
    std::shared_ptr<ITableView*> m_handle;
};

} // namespace felt
