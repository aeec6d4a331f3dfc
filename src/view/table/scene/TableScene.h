#pragma once

#include "interfaces/ITableView.h"
#include "view/table/scene/SceneAnimator.h"

#include <memory>

namespace felt {

class TableCanvasPort;
class TableModel;
struct SeatModel;

// The drawing of a table screen: every ITableView step turned into element
// states and animations on a canvas, read from the controller's model. The
// table screens derive from it and supply the parts around the felt (bet panel,
// chat, overlay, labels, sounds, dialogs) through the hooks below.
//
// Unlike a plain replay of the steps, each element runs one animation at a time
// and a full redraw cancels every running animation and pending step end, so
// the end of an old muck can't hide the cards of the next deal. The one
// exception is the turn of the hero's cards face up at the end of a deal.
class TableScene : public virtual ITableView {
public:
    enum class Sound { Check, Bet, Raise, DealCCs, DealCard, Fold, Shuffle, YourTurn, WakeUp };

    // The bet panel's prompt to act, in the panel's argument order.
    struct GamePlayPrompt {
        qint32 gameTypeID = -1, gameTourneyID = -1, tableID = -1;
        bool isShowNLControls = false, isShowDoublePot = false;
        double betMin = 0, betMax = 0, raiseMin = 0, raiseMax = 0, callAmount = 0, pot = 0;
        bool canCheck = false, canCall = false, canBet = false, canRaise = false;
        qint32 seconds = 0;
        double bb = 0;
        qint32 heroSeat = -1;
        double currentBet = 0, heroChips = 0, timeBankTimeSecs = 0;
    };

    TableScene();
    ~TableScene() override;

    void setCanvas(TableCanvasPort* canvas) { m_canvas = canvas; }
    TableCanvasPort* canvas() const { return m_canvas; }
    void setTableModel(std::shared_ptr<TableModel> model) { m_model = std::move(model); }
    const std::shared_ptr<TableModel>& tableModel() const { return m_model; }
    SceneAnimator& animator() { return m_animator; }
    double timingDivisor() const { return GAME_TIMING_OFFSET; }
    // t when the divisor is 0, else t / divisor.
    double gameTimingOffset(double t) const { return GAME_TIMING_OFFSET == 0 ? t : t / GAME_TIMING_OFFSET; }
    bool isHeroSeated() const;

    // ----- ITableView: drawing and steps -----
    void renderView() override;
    void stopAnimations() override;
    void cards_dealPreflop() override;
    void cards_dealFlop() override;
    void cards_dealTurn() override;
    void cards_dealRiver() override;
    void cards_highlightBestHand(qint32 c1, qint32 c2, qint32 c3, qint32 c4, qint32 c5, qint32 seat,
                                 const QString& t1, const QString& t2) override;
    void cards_highlightNotBestHand(qint32, qint32, qint32, qint32, qint32, qint32, const QString&,
                                    const QString&) override {}
    void cards_exposeHand(qint32 seat) override { render_allPlayerCards(seat); }
    void cards_muckHand(qint32 seat) override { muck(seat, false); }
    void cards_muckShowdownHand(qint32 seat) override { muck(seat, true); }
    void cards_heroFoldedCards(qint32 seat) override { render_allPlayerCards(seat); }
    void chips_awardPot(qint32 seat, double amount, qint32 potIndex) override;
    void chips_ante(double pot, const QList<AnteObject>& antes) override;
    void game_startNewHand() override;
    void game_assignDB(qint32 seat) override;
    void game_bettingRoundStart() override {}
    void game_bettingRoundEnd() override;
    void game_showdownStart() override {}
    void game_endHand() override;
    void game_cancelHand() override { renderView(); }
    void seat_join(qint32 seat) override { render_seatUsingSeatNumber(seat); }
    void seat_exit(qint32 seat) override;
    void seat_heroExit(qint32 seat) override;
    void seat_heroJoin(qint32 seat) override;
    void seat_turn(qint32) override { render_seats(); }
    void seat_move(qint32 seat) override;
    void seat_allIn(qint32 seat) override { render_seatUsingSeatNumber(seat); }
    void seat_avatarUpdated(qint32 seat) override { render_seatUsingSeatNumber(seat); }
    // Money changes come in floods: a seat whose money changed is drawn once, in the next frame.
    void seat_money(qint32 seat) override;
    void seat_postsDeadSmallBlind(qint32) override;
    void seat_sitInSitOut(qint32 seat) override;
    void controls_gamePlay(qint32 hurryUp, qint32 remainingSeconds) override;
    void controls_progressTimer(qint32 seconds, qint32 hurryUp) override;
    void controls_postBlindsRequest(qint32 seconds) override;
    void controls_showLosingHand(qint32 seconds) override;
    void controls_handNumbers(double, double) override { render_handNumbers(); }
    void controls_premoveSelectedOptions(qint32 option) override { betPanel_premoveSelectedOptions(option); }
    void controls_premoveOptionsVesk(qint32 selected, bool fold, bool checkFold, bool checkCall) override;
    void badbeatJackpotWon(const std::shared_ptr<BadbeatJackPotWon>& record) override { showBBJWon(record); }
    bool isHerosTurn() const override;
    void cards_highlightBestHand_reset() override;
    void showWinningHandRequest(double seconds) override;
    void controls_dealersChoice_prompt(double seconds) override;
    void controls_dealersChoice_gameChosen() override { render_dealersChoiceLabel(); }
    void game_tableTimingSpeed(double speed) override { GAME_TIMING_OFFSET = speed; }
    void chips_removeBBJ(double, qint32) override { render_pots(); }

    qint32 getRoomTypeID() const override;
    qint32 getRoomID() const override;
    qint32 getGameTypeID() const override;
    qint32 getGameTourneyID() const override;
    qint32 getTableID() const override;

    // ----- Drawing from the model -----
    void render_communityCards();
    void render_playerCards();
    void render_allPlayerCards(qint32 seat);
    void render_pots();
    void render_chips();
    void render_playerChipsUsingSeatNumber(qint32 seat);
    void render_seats();
    void render_seatUsingSeatNumber(qint32 seat);
    void render_dealerButton();
    void cards_resetHighlights();
    void exposeHeroCards();
    virtual void render_dealersChoiceLabel();
    virtual void render_handNumbers() {}
    virtual void render_heroLoggedInUI(bool) {}
    virtual void render_heroSeatedUI(bool) {}

    // The canvas index that draws a model seat (the fast-fold screen turns the
    // seats around its hero); -1 when the seat is not drawn.
    virtual int seatView(int modelSeat) const { return modelSeat; }

protected:
    // ----- Hooks of the screen around the felt -----
    virtual void connectingOverlay_fadeOut() {}
    virtual void dealersChoiceLabel(bool visible, const QString& text) { Q_UNUSED(visible); Q_UNUSED(text); }
    virtual void play(Sound) {}
    virtual void betPanel_setup(const GamePlayPrompt&) {}
    virtual void betPanel_setupPremoveVesk(qint32 selected, bool fold, bool checkFold, bool checkCall)
    {
        Q_UNUSED(selected); Q_UNUSED(fold); Q_UNUSED(checkFold); Q_UNUSED(checkCall);
    }
    virtual void betPanel_setupBlinds(qint32 seconds) { Q_UNUSED(seconds); }
    virtual void betPanel_setupShowLosingHand(qint32 seconds) { Q_UNUSED(seconds); }
    virtual void betPanel_setupDealersChoice(double seconds) { Q_UNUSED(seconds); }
    virtual void betPanel_premoveSelectedOptions(qint32 option) { Q_UNUSED(option); }
    virtual void betPanel_setupHide() {}
    virtual void showWinningHandDialog(double seconds) { Q_UNUSED(seconds); }
    virtual void showBBJWon(const std::shared_ptr<BadbeatJackPotWon>&) {}
    // Whether an empty seat may offer its join control at all.
    virtual bool seatsOfferJoining() const { return true; }
    // After a seat view has been set up from its model seat.
    virtual void seatDrawn(int seatView, const SeatModel& seat) { Q_UNUSED(seatView); Q_UNUSED(seat); }
    // Whether the hero's folded cards stay on the felt, faded, after his fold.
    virtual bool showsHeroFoldedCards() const { return true; }

    SeatModel* seatModel(int seat) const;

private:
    void render_seat(int seat);
    void render_playerCard(int seatView, int slot, int value, const SeatModel& s);
    void muck(qint32 seat, bool showdown);
    void dealBoardCard(int index, int value, double seconds);
    int boardValue(int index) const;

    std::shared_ptr<TableModel> m_model;
    TableCanvasPort* m_canvas = nullptr;
    SceneAnimator m_animator;
    double GAME_TIMING_OFFSET = 4;
    // Seats whose money changed since the last frame (a bit per seat), and the call that draws them.
    quint32 m_moneyChanged = 0;
    int m_moneyDraw = 0;
};

} // namespace felt
