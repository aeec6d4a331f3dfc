#pragma once

#include "view/bbj/BBJTable.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "view/table/ConnectingOverlay.h"
#include "view/table/PokerTableContainer.h"
#include "view/table/chat/ChatExtra.h"
#include "view/table/misc/BetPanel.h"
#include "view/table/switcher/MultiTableWidget.h"
#include "view/table/scene/FeltCanvasPort.h"
#include "view/table/scene/TableScene.h"

#include <QPointer>

namespace felt {

class TableController;
class ServerConnection;

// What the three table screens share: the attach rule (once, when both the
// screen's creation and its canvas are ready), the connecting overlay, the
// header labels, the hero's bet panel, the chat box, the open-tables switcher,
// the sound policy and the detach on disposal. The felt itself is drawn by
// TableScene on the canvas.
class TableScreenLogic : public ScreenLogic, public TableScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the table screens")
    Q_PROPERTY(bool isTableView READ isTableView CONSTANT)
    Q_PROPERTY(int roomTypeID READ getRoomTypeID NOTIFY tableChanged)
    Q_PROPERTY(int roomID READ getRoomID NOTIFY tableChanged)
    Q_PROPERTY(int gameTypeID READ getGameTypeID NOTIFY tableChanged)
    Q_PROPERTY(int gameTourneyID READ getGameTourneyID NOTIFY tableChanged)
    Q_PROPERTY(int tableID READ getTableID NOTIFY tableChanged)
    Q_PROPERTY(QString tableName READ getTableName NOTIFY tableChanged)
    Q_PROPERTY(felt::PokerTableContainer* feltTable READ feltTablePtr CONSTANT)
    Q_PROPERTY(QList<QObject*> flyingChips READ flyingChips NOTIFY flyingChipsChanged)
    Q_PROPERTY(felt::ConnectingOverlay* connectingOverlay READ connectingOverlay CONSTANT)
    Q_PROPERTY(QString handNumberCurrentText MEMBER m_handCurrent NOTIFY labelsChanged)
    Q_PROPERTY(QString handNumberPreviousText MEMBER m_handPrevious NOTIFY labelsChanged)
    Q_PROPERTY(QString dealersChoiceText MEMBER m_dealersChoice NOTIFY labelsChanged)
    Q_PROPERTY(bool heroSeated MEMBER m_heroSeated NOTIFY heroChanged)
    Q_PROPERTY(bool loggedIn MEMBER m_loggedIn NOTIFY heroChanged)
    Q_PROPERTY(felt::BetPanel* betPanel READ betPanel CONSTANT)
    Q_PROPERTY(felt::ChatExtra* chatBox READ chatBox CONSTANT)
    Q_PROPERTY(felt::MultiTableWidget* multiTableWidget READ multiTableWidget CONSTANT)
    Q_PROPERTY(bool herosTurn READ isHerosTurn NOTIFY betPanelChanged)
    // The canvas's seat index where the hero sits, -1 when not seated; read
    // anew at each change of the bet panel, which only shows for a seated hero.
    Q_PROPERTY(int heroSeatView READ heroSeatView NOTIFY betPanelChanged)
    Q_PROPERTY(felt::BBJTable* bbjWidget READ bbjWidget CONSTANT)
public:
    // The screen owns its canvas; a screen with its own kind of canvas hands it in.
    explicit TableScreenLogic(QObject* parent = nullptr, PokerTableContainer* canvas = nullptr);
    ~TableScreenLogic() override;

    bool isTableView() const { return true; }
    // The shared table canvas that the screens draw on.
    PokerTableContainer* feltTablePtr() { return m_table; }
    PokerTableContainer& feltTable() { return *m_table; }
    const PokerTableContainer& feltTable() const { return *m_table; }
    QList<QObject*> flyingChips() const { return m_feltPort.tempChips(); }
    ConnectingOverlay* connectingOverlay() { return &m_overlay; }
    // The jackpot label; none on screens without jackpot views.
    BBJTable* bbjWidget() const { return m_bbjWidget; }
    bool isAttached() const { return m_attached; }
    BetPanel* betPanel() const { return m_betPanel; }
    // The table's chat box; none on a screen without chat.
    virtual ChatExtra* chatBox() const { return m_chatBox; }
    MultiTableWidget* multiTableWidget() const { return m_switcher; }
    int viewRequests() const { return m_viewRequests; }
    int heroSeatView() const;

    // ----- ITableView parts of the screen -----
    void view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
              const QString& tableName) override;
    void showConnectingOverlay() override;
    QString getTableName() const override { return m_tableName; }
    bool isCreationCompleted() const override { return m_isCreationCompleted; }
    void chat_admin(const QString& text) override;
    void chat_dealer(const QString& text, const std::optional<QList<qint32>>& cards) override;
    void chat_dealerWithNickname(const QString& name, const std::optional<QString>& message,
                                 const std::optional<QList<qint32>>& cards) override;
    void chat_dealerStrong(const QString& text) override;
    void chat_observer(const QString& nickname, const QString& text) override;
    void chat_player(const QString& nickname, const QString& text) override;
    void render_handNumbers() override;
    void render_heroLoggedInUI(bool isLoggedIn) override;
    void render_heroSeatedUI(bool isSeated) override;

    void creationComplete() override;
    void dispose() override;

    // What the bet panel's I'm-back-callback button calls back.
    virtual void imBack() {}
    // The header's settings icon; the screens that have settings override it.
    Q_INVOKABLE virtual void tableSettingsButton() {}
    // A touch on the chat box: the expanded chat as a modal pop-up.
    Q_INVOKABLE QQuickItem* openExpandedChat();
    // A touch on the previous-hand label: that hand's history.
    Q_INVOKABLE void previousHandClicked();
    // A join button of an empty seat (canvas index).
    Q_INVOKABLE virtual void joinSeat(int seatView) { Q_UNUSED(seatView); }
    Q_INVOKABLE void menuButton();
    // The header's close X: leave the table (each screen asks in its own way).
    Q_INVOKABLE virtual void closeButton() {}
    // The device's keys: back runs the close button through the root, which
    // closes an open side drawer instead; menu toggles the drawer; search
    // does nothing.
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();
    // The show-hand prompts open on this screen (tests read them).
    QList<QQuickItem*> showWinningHandPrompts() const;

signals:
    void tableChanged();
    void labelsChanged();
    void heroChanged();
    void betPanelChanged();
    void flyingChipsChanged();

protected:
    // Sets the shared canvas up for the model's table; canvasReady follows
    // once the look has built and scaled it.
    void setupFeltCanvas();
    // The table's own connection, or none.
    ServerConnection* tableConnection() const;
    std::shared_ptr<TableController> controller() const;
    virtual void sendViewRequest(ServerConnection* connection);
    // Whether attaching asks the server for the table (a pool asks on its own entries).
    virtual bool sendsViewRequest() const { return true; }
    void attemptConnect();
    virtual void canvasReady();
    // Sets the chat box up for this table and the given login state.
    void setupChatBox(bool isLoggedIn);
    // Offers the bet panel's I'm-back button that calls imBack().
    void offerImBackCallback();
    bool isFocused() const;

    void connectingOverlay_fadeOut() override;
    void dealersChoiceLabel(bool visible, const QString& text) override;
    void play(Sound sound) override;
    // Plays a table sound; only the prompts to act play while the table is not on display.
    void playSound(Sound sound, bool tableOnDisplay);
    void betPanel_setup(const GamePlayPrompt& prompt) override;
    void betPanel_setupPremoveVesk(qint32 selected, bool fold, bool checkFold, bool checkCall) override;
    void betPanel_setupBlinds(qint32 seconds) override;
    void betPanel_setupShowLosingHand(qint32 seconds) override;
    void betPanel_setupDealersChoice(double seconds) override;
    void betPanel_premoveSelectedOptions(qint32 option) override { m_betPanel->premoveSelectedOptions(option); }
    void betPanel_setupHide() override { m_betPanel->setupHide(); }
    void showWinningHandDialog(double seconds) override;

    // The ring and fast-fold screens show the jackpot label and the hit dialog.
    void enableJackpotViews();
    void showBBJWon(const std::shared_ptr<BadbeatJackPotWon>& record) override;

    QString m_tableName;
    bool m_isCreationCompleted = false;
    bool m_isCanvasReady = false;

private:
    PokerTableContainer* m_table;
    FeltCanvasPort m_feltPort { m_table };
    ConnectingOverlay m_overlay;
    QList<QPointer<QQuickItem>> m_prompts;
    BBJTable* m_bbjWidget = nullptr;
    bool m_attached = false;
    int m_viewRequests = 0;
    QString m_handCurrent, m_handPrevious, m_dealersChoice;
    bool m_heroSeated = false;
    bool m_loggedIn = false;
    BetPanel* m_betPanel;
    ChatExtra* m_chatBox;
    MultiTableWidget* m_switcher;
};

} // namespace felt
