/*
 * Presents one lottery game to QML as a screen, and to the table code as a table reached through
 * ITableView. QML reads its state from properties grouped under two signals, tableChanged for ids
 * and name and controlsChanged for bet limits, buttons, spinner and hand number, and calls back
 * through the invokable button methods. Server answers come in through the lobbyEvent_ methods.
 * ScreenLogic has to stay the first base, because moc needs the QObject side first in a multiple
 * inheritance.
 */
#pragma once

#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_Response.h"
#include "events/responses/SLOT_LOTTO_VIEW_TABLE_Response.h"
#include "events/responses/SLOT_LOTTO_WAGER_REQUEST_Response.h"
#include "interfaces/ITableView.h"
#include "models/SlotLotto_GameModel.h"
#include "models/SlotLotto_ReplyModel.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "view/lobby/slotLotto/misc/SlotLotto_Game.h"
#include "view/table/ConnectingOverlay.h"
#include "view/table/switcher/MultiTableWidget.h"

#include <optional>

namespace felt {

// A forward declaration is enough here: the type is used only inside a std::shared_ptr member,
// which may hold an incomplete type. Code that looks into the listener has to include its
// definition.
struct GameSpecificListener;

// The screen of one lottery game: the player moves currency onto the game,
// bets on up to five lines and draws; the board shows the server's draw. It
// is a table screen without a controller: every poker operation of the table
// interface does nothing. Looks (currentStateVesk): LOADING_INIT,
// NO_CURRENCY, ENTER_WAGERS, LOADING_WAGER_MADE, REPLY_PROCESS, HAND_COMPLETED.
class SlotLottoTableView : public ScreenLogic, public ITableView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isTableView READ isTableView CONSTANT)
    Q_PROPERTY(int roomTypeID READ getRoomTypeID NOTIFY tableChanged)
    Q_PROPERTY(int roomID READ getRoomID NOTIFY tableChanged)
    Q_PROPERTY(int gameTypeID READ getGameTypeID NOTIFY tableChanged)
    Q_PROPERTY(int gameTourneyID READ getGameTourneyID NOTIFY tableChanged)
    Q_PROPERTY(int tableID READ getTableID NOTIFY tableChanged)
    Q_PROPERTY(QString tableName READ getTableName NOTIFY tableChanged)
    Q_PROPERTY(felt::SlotLotto_Game* game READ game CONSTANT)
    Q_PROPERTY(felt::ConnectingOverlay* connectingOverlay READ connectingOverlay CONSTANT)
    Q_PROPERTY(felt::MultiTableWidget* multiTableWidget READ multiTableWidget CONSTANT)
    Q_PROPERTY(QString betMinMaxText READ betMinMaxText NOTIFY controlsChanged)
    Q_PROPERTY(bool drawEnabled READ drawEnabled NOTIFY controlsChanged)
    Q_PROPERTY(bool betButtonsEnabled READ betButtonsEnabled NOTIFY controlsChanged)
    Q_PROPERTY(bool spinnerVisible READ spinnerVisible NOTIFY controlsChanged)
    Q_PROPERTY(int slotLottoHandID READ handID NOTIFY controlsChanged)
public:
    explicit SlotLottoTableView(QObject* parent = nullptr);
    ~SlotLottoTableView() override;

    // Static, so a caller can work out the tag of a game from its ids without having a screen for
    // it. tag() feeds the same function with this screen's own ids.
    static QString getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static QString getGroupName();
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID,
                                        const QString& tableName);

    // Room type and room take no part in the tag. Until the ids are set it is built from -1, -1
    // and -1.
    QString tag() const override { return getTag(m_gameTypeID, m_gameTourneyID, m_tableID); }
    QString groupName() const override { return getGroupName(); }
    void creationComplete() override;
    void dispose() override;

    // The board's look has been built and scaled.
    Q_INVOKABLE void gameGridScaled();
    // QML finds the button methods by name at run time, so the C++ compiler does not notice when
    // one is renamed; the QML that calls it has to change along with it.
    Q_INVOKABLE void drawButton();
    Q_INVOKABLE void clearBetsButton();
    Q_INVOKABLE void betMinButton();
    Q_INVOKABLE void betMaxButton();
    Q_INVOKABLE void payoutInfoButton();
    Q_INVOKABLE void addCurrencyButton();
    Q_INVOKABLE void closeButton();
    Q_INVOKABLE void menuButton();
    Q_INVOKABLE void backPressed();

    // The three handlers take the response itself by reference, so a null response pointer has to
    // be dropped before the call.
    void lobbyEvent_SLOT_LOTTO_VIEW_TABLE(const SLOT_LOTTO_VIEW_TABLE_Response& r);
    void lobbyEvent_SLOT_LOTTO_WAGER_REQUEST(const SLOT_LOTTO_WAGER_REQUEST_Response& r);
    void lobbyEvent_SLOT_LOTTO_ADD_CURRENCY(const SLOT_LOTTO_ADD_CURRENCY_Response& r);

    bool isTableView() const { return true; }
    // game() and connectingOverlay() give out the addresses of members held by value. The pointers
    // are never null and stay the same for the life of the view, as CONSTANT promises; nobody may
    // delete them, and they dangle once the view is gone.
    SlotLotto_Game* game() { return &m_game; }
    ConnectingOverlay* connectingOverlay() { return &m_overlay; }
    // The property is CONSTANT too, so the pointer has to be in place before QML first reads it: a
    // later change would not reach a binding.
    MultiTableWidget* multiTableWidget() const { return m_switcher; }
    QString betMinMaxText() const { return m_betMinMaxText; }
    // The control getters only return stored values. After a change to the fields behind them
    // controlsChanged has to be emitted, or QML keeps showing the old state.
    bool drawEnabled() const { return m_drawEnabled; }
    bool betButtonsEnabled() const { return m_betButtonsEnabled; }
    bool spinnerVisible() const { return m_spinner; }
    // Backs the QML property slotLottoHandID, a name the public field below already has. Writing
    // that field emits nothing, so a new hand number reaches QML only with the next
    // controlsChanged.
    int handID() const { return slotLottoHandID; }
    // Not a property, so only C++ code can read it.
    int viewRequests() const { return m_viewRequests; }
    const std::shared_ptr<SlotLotto_GameModel>& model() const { return m_model; }

    double currency = 0;
    double tableAmountBeforeWonAmount = 0;
    // Null until a reply is stored here, so it has to be tested before use.
    std::shared_ptr<SlotLotto_ReplyModel> replyModel;
    qint32 slotLottoHandID = 0;

    // ----- the table interface -----
    void view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
              const QString& tableName) override;
    void stopAnimations() override;
    // These getters serve both the callers of ITableView and the QML properties, so both sides see
    // the same ids. The room type starts at 0, the other ids at -1.
    qint32 getRoomTypeID() const override { return m_roomTypeID; }
    qint32 getRoomID() const override { return m_roomID; }
    qint32 getGameTypeID() const override { return m_gameTypeID; }
    qint32 getGameTourneyID() const override { return m_gameTourneyID; }
    qint32 getTableID() const override { return m_tableID; }
    QString getTableName() const override { return m_tableName; }
    // There is no turn to wait for in this game, so code that asks its tables whose turn it is
    // never gets a yes from this one.
    bool isHerosTurn() const override { return false; }
    bool isCreationCompleted() const override { return m_isCreatedCompleted; }

    // From here on the calls are accepted and dropped, so code that drives a table through
    // ITableView can make them without asking first what kind of table it has. The override marks
    // matter: if the interface changes a signature, the compiler reports it here instead of
    // leaving a stray method behind. QML is refreshed by the two signals, not by renderView().
    void renderView() override {}
    // The overlay this view owns is reached through connectingOverlay(), not through this call.
    void showConnectingOverlay() override {}
    void cards_dealPreflop() override {}
    void cards_dealFlop() override {}
    void cards_dealTurn() override {}
    void cards_dealRiver() override {}
    void cards_highlightBestHand(qint32, qint32, qint32, qint32, qint32, qint32, const QString&, const QString&) override {}
    void cards_highlightNotBestHand(qint32, qint32, qint32, qint32, qint32, qint32, const QString&,
                                    const QString&) override {}
    void cards_exposeHand(qint32) override {}
    void cards_muckHand(qint32) override {}
    void cards_muckShowdownHand(qint32) override {}
    void cards_heroFoldedCards(qint32) override {}
    void chat_admin(const QString&) override {}
    void chat_dealer(const QString&, const std::optional<QList<qint32>>&) override {}
    void chat_dealerWithNickname(const QString&, const std::optional<QString>&,
                                 const std::optional<QList<qint32>>&) override {}
    void chat_dealerStrong(const QString&) override {}
    void chat_observer(const QString&, const QString&) override {}
    void chat_player(const QString&, const QString&) override {}
    void chips_awardPot(qint32, double, qint32) override {}
    void chips_ante(double, const QList<AnteObject>&) override {}
    void game_startNewHand() override {}
    void game_assignDB(qint32) override {}
    void game_bettingRoundStart() override {}
    void game_bettingRoundEnd() override {}
    void game_showdownStart() override {}
    void game_endHand() override {}
    void game_cancelHand() override {}
    void seat_join(qint32) override {}
    void seat_exit(qint32) override {}
    void seat_heroExit(qint32) override {}
    void seat_heroJoin(qint32) override {}
    void seat_turn(qint32) override {}
    void seat_move(qint32) override {}
    void seat_allIn(qint32) override {}
    void seat_avatarUpdated(qint32) override {}
    void seat_money(qint32) override {}
    void seat_postsDeadSmallBlind(qint32) override {}
    void seat_sitInSitOut(qint32) override {}
    void controls_gamePlay(qint32, qint32) override {}
    void controls_progressTimer(qint32, qint32) override {}
    void controls_postBlindsRequest(qint32) override {}
    void controls_showLosingHand(qint32) override {}
    void controls_handNumbers(double, double) override {}
    void controls_premoveSelectedOptions(qint32) override {}
    void controls_premoveOptionsVesk(qint32, bool, bool, bool) override {}
    void badbeatJackpotWon(const std::shared_ptr<BadbeatJackPotWon>&) override {}
    void cards_highlightBestHand_reset() override {}
    void showWinningHandRequest(double) override {}
    void controls_dealersChoice_prompt(double) override {}
    void controls_dealersChoice_gameChosen() override {}
    void game_tableTimingSpeed(double) override {}
    void chips_removeBBJ(double, qint32) override {}

signals:
    // One emit makes QML read all six table properties again, so it belongs after the last of the
    // ids and the name has been written; emitted earlier, it would show a mix of two tables.
    void tableChanged();
    // Covers five properties at once; several control fields can be changed first and announced
    // with a single emit.
    void controlsChanged();

private:
    void tryToSend();
    void enterState(const QString& state);
    void enterAmountState();
    void setControls(bool draw, bool bets);
    void openAddCurrencyDialog();
    void leave();
    void drawSequenceCompleted();

    // Held by value, so the game and the overlay are built before the constructor's body runs and
    // destroyed with the view.
    SlotLotto_Game m_game;
    ConnectingOverlay m_overlay;
    MultiTableWidget* m_switcher;
    qint32 m_roomTypeID = 0, m_roomID = -1, m_gameTypeID = -1, m_gameTourneyID = -1, m_tableID = -1;
    QString m_tableName;
    std::shared_ptr<SlotLotto_GameModel> m_model;
    std::shared_ptr<GameSpecificListener> m_gameSpecificListener;
    bool m_isAddedListeners = false;
    bool m_isCreatedCompleted = false;
    bool m_isGameGridScaled = false;
    bool m_sentView = false;
    int m_viewRequests = 0;
    QString m_betMinMaxText;
    // Both button groups start enabled and the spinner hidden; that is what QML sees if it binds
    // before the first controlsChanged.
    bool m_drawEnabled = true;
    bool m_betButtonsEnabled = true;
    bool m_spinner = false;
    // An addition that came during a draw sequence, shown when it ends.
    std::optional<double> m_pendingTableAmount;
};

} // namespace felt
