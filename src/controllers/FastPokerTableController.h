#pragma once

#include "controllers/TableController.h"

namespace felt {

class IFastPokerTableView;

// The one controller of a fast-fold pool: its model is re-targeted at each table
// the hero is moved to (table id -1 between tables; the pool id as tourney id).
class FastPokerTableController : public TableController {
public:
    static constexpr int OPEN_TABLE_PLAY = 0;
    static constexpr int OPEN_TABLE_SITTING_OUT = 1;
    static constexpr int OPEN_TABLE_WAITING_FOR_PLAYERS = 2;
    static constexpr int OPEN_TABLE_RECONNECT = 3;

    FastPokerTableController(const QString& IP_Port, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                             qint32 gameTourneyID, qint32 tableID, qint32 maxTablePlayers,
                             qint32 numberOfCardsDealtIn, const QString& gameName);

    // The pool's controller for an open-table notice: looked up by game type and
    // pool id with table id -1, so a missed transition-out can't make a second
    // one; created and registered with these values when there is none. Null when
    // the registered match is not a fast-fold controller or belongs to another
    // server than the one the notice came from.
    static std::shared_ptr<FastPokerTableController> openTableController(const QString& IP_Port, qint32 roomTypeID,
                                                                         qint32 roomID, qint32 gameTypeID,
                                                                         qint32 gameTourneyID, qint32 tableID,
                                                                         qint32 maxTablePlayers,
                                                                         qint32 numberOfCardsDealtIn,
                                                                         const QString& gameName);

    int getOpenTableState() const { return openTableState; }
    const QString& getGameName() const { return gameName; }
    const std::optional<QString>& getHeroNickname() const { return heroNickname; }
    const std::optional<QString>& getHeroAvatar() const { return heroAvatar; }
    double getHeroMoney() const { return heroMoney; }
    const QList<double>& getHandNumbersArray() const { return handNumbersArray; }
    // The bound screen when it is a fast-fold screen, else null.
    IFastPokerTableView* getFastPokerTableView() const;

    void init_TablePlay(qint32 tableID, qint32 heroSeat, const QString& nickname,
                        const std::optional<QString>& avatar, double money);
    void init_TableReconnect(qint32 tableID, qint32 heroSeat, const QString& nickname,
                             const std::optional<QString>& avatar, double money);
    void init_WaitingForPlayers(qint32 tableID, const QString& nickname, const std::optional<QString>& avatar,
                                double money);
    void init_TableSittingOut(qint32 tableID, const QString& nickname, const std::optional<QString>& avatar,
                              double money);
    void fastPoker_fastFoldEnableDisable(bool enabled);
    void fastPoker_initTransitionIn();
    // Whether the current table's transition-in came while no pool screen was
    // bound (the first table's arrives before its screen is built); reading it
    // clears it, so the screen plays that transition once.
    bool takeUnboundTransitionIn();
    void fastPoker_initTransitionOut(qint32 tableID);
    void controls_settings(bool autoTopOff, bool secondSetting, bool sittingOut, bool sitOutAfterHand);
    void closeGame();

    void leave() override;
    void handNumbers(double current, double previous) override;
    void log(const QString& text) const override;

private:
    void openTable(int state, qint32 tableID, qint32 heroSeat, const QString& nickname,
                   const std::optional<QString>& avatar, double money);

    int openTableState = -1;
    QString gameName;
    std::optional<QString> heroNickname;
    std::optional<QString> heroAvatar;
    double heroMoney = 0;
    QList<double> handNumbersArray;
    bool unboundTransitionIn = false;
};

} // namespace felt
