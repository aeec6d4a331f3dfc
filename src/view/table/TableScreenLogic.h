#pragma once

#include "view/bbj/BBJTable.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "view/table/PokerTableContainer.h"
#include "view/table/scene/FeltCanvasPort.h"
#include "view/table/scene/SceneSprite.h"
#include "view/table/scene/TableScene.h"

#include <QStringList>

namespace felt {

class TableController;
class ServerConnection;

// What the three table screens share: the attach rule (once, when both the
// screen's creation and its canvas are ready), the connecting overlay, the
// header labels, the hero's controls, the chat lines, the sound policy and the
// detach on disposal. The felt itself is drawn by TableScene on the canvas.
class TableScreenLogic : public ScreenLogic, public TableScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the table screens")
    Q_PROPERTY(bool isTableView READ isTableView CONSTANT)
    Q_PROPERTY(int gameTypeID READ getGameTypeID NOTIFY tableChanged)
    Q_PROPERTY(int gameTourneyID READ getGameTourneyID NOTIFY tableChanged)
    Q_PROPERTY(int tableID READ getTableID NOTIFY tableChanged)
    Q_PROPERTY(QString tableName READ getTableName NOTIFY tableChanged)
    Q_PROPERTY(felt::PokerTableContainer* feltTable READ feltTablePtr CONSTANT)
    Q_PROPERTY(QList<QObject*> flyingChips READ flyingChips NOTIFY flyingChipsChanged)
    Q_PROPERTY(QObject* connectingOverlay READ overlayObject CONSTANT)
    Q_PROPERTY(QString handNumberCurrentText MEMBER m_handCurrent NOTIFY labelsChanged)
    Q_PROPERTY(QString handNumberPreviousText MEMBER m_handPrevious NOTIFY labelsChanged)
    Q_PROPERTY(QString dealersChoiceText MEMBER m_dealersChoice NOTIFY labelsChanged)
    Q_PROPERTY(bool heroSeated MEMBER m_heroSeated NOTIFY heroChanged)
    Q_PROPERTY(bool loggedIn MEMBER m_loggedIn NOTIFY heroChanged)
    Q_PROPERTY(QString betPanelMode MEMBER m_betMode NOTIFY betPanelChanged)
    Q_PROPERTY(QVariantMap betPanel MEMBER m_bet NOTIFY betPanelChanged)
    Q_PROPERTY(QStringList chatLines MEMBER m_chat NOTIFY chatChanged)
    Q_PROPERTY(bool herosTurn READ isHerosTurn NOTIFY betPanelChanged)
    Q_PROPERTY(felt::BBJTable* bbjWidget READ bbjWidget CONSTANT)
public:
    explicit TableScreenLogic(QObject* parent = nullptr);
    ~TableScreenLogic() override;

    bool isTableView() const { return true; }
    // The shared table canvas that the screens draw on.
    PokerTableContainer* feltTablePtr() { return &m_table; }
    PokerTableContainer& feltTable() { return m_table; }
    QList<QObject*> flyingChips() const { return m_feltPort.tempChips(); }
    QObject* overlayObject() { return &m_overlay; }
    // The jackpot label; none on screens without jackpot views.
    BBJTable* bbjWidget() const { return m_bbjWidget; }
    bool isAttached() const { return m_attached; }
    int viewRequests() const { return m_viewRequests; }

    // ----- ITableView parts of the screen -----
    void view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
              const QString& tableName) override;
    void showConnectingOverlay() override;
    QString getTableName() const override { return m_tableName; }
    bool isCreationCompleted() const override { return m_isCreationCompleted; }
    void chat_admin(const QString& text) override { addChat(text); }
    void chat_dealer(const QString& text, const std::optional<QList<qint32>>&) override { addChat(text); }
    void chat_dealerWithNickname(const QString& name, const std::optional<QString>& message,
                                 const std::optional<QList<qint32>>&) override;
    void chat_dealerStrong(const QString& text) override { addChat(text); }
    void chat_observer(const QString& nickname, const QString& text) override;
    void chat_player(const QString& nickname, const QString& text) override;
    void render_handNumbers() override;
    void render_heroLoggedInUI(bool isLoggedIn) override;
    void render_heroSeatedUI(bool isSeated) override;

    void creationComplete() override;
    void dispose() override;

    // The bet panel's buttons.
    Q_INVOKABLE void fold();
    Q_INVOKABLE void checkOrCall();
    Q_INVOKABLE void betOrRaise(double amount);
    Q_INVOKABLE void postBlinds(bool post);
    Q_INVOKABLE virtual void imBack();
    // A join button of an empty seat (canvas index).
    Q_INVOKABLE virtual void joinSeat(int seatView) { Q_UNUSED(seatView); }
    Q_INVOKABLE void menuButton();

signals:
    void tableChanged();
    void labelsChanged();
    void heroChanged();
    void betPanelChanged();
    void chatChanged();
    void flyingChipsChanged();

protected:
    // Sets the shared canvas up for the model's table; canvasReady follows
    // once the look has built and scaled it.
    void setupFeltCanvas();
    // The table's own connection, or none.
    ServerConnection* tableConnection() const;
    std::shared_ptr<TableController> controller() const;
    virtual void sendViewRequest(ServerConnection* connection);
    void attemptConnect();
    virtual void canvasReady();
    void addChat(const QString& line);
    void setBetMode(const QString& mode, const QVariantMap& values = {});
    void sendMove(int move, double amount);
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
    void betPanel_setupHide() override { setBetMode(QStringLiteral("hidden")); }

    // The ring and fast-fold screens show the jackpot label and the hit dialog.
    void enableJackpotViews();
    void showBBJWon(const std::shared_ptr<BadbeatJackPotWon>& record) override;

    QString m_tableName;
    bool m_isCreationCompleted = false;
    bool m_isCanvasReady = false;

private:
    PokerTableContainer m_table;
    FeltCanvasPort m_feltPort { &m_table };
    SceneSprite m_overlay;
    BBJTable* m_bbjWidget = nullptr;
    SceneAnimator m_overlayAnimator;
    bool m_attached = false;
    int m_viewRequests = 0;
    QString m_handCurrent, m_handPrevious, m_dealersChoice;
    bool m_heroSeated = false;
    bool m_loggedIn = false;
    QString m_betMode = QStringLiteral("hidden");
    QVariantMap m_bet;
    QStringList m_chat;
};

} // namespace felt
