#include "view/table/TableScreenLogic.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "util/Utils.h"
#include "view/bbj/BBJWonDialog.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QPointer>

namespace felt {

TableScreenLogic::TableScreenLogic(QObject* parent)
    : ScreenLogic(parent)
{
    setCanvas(&m_feltPort);
    m_feltPort.setTempsChanged([this] { emit flyingChipsChanged(); });
    m_overlay.m_visible = false;
    m_overlay.m_alpha = 1;
}

TableScreenLogic::~TableScreenLogic()
{
    // A screen never outlives its binding: the controller forgets it here.
    if (auto c = controller(); c && c->getTableView() == this)
        c->setTableView(nullptr);
}

std::shared_ptr<TableController> TableScreenLogic::controller() const
{
    const auto& m = tableModel();
    return m ? TableControllerFactory::getController(m->gameTypeID, m->gameTourneyID, m->tableID) : nullptr;
}

ServerConnection* TableScreenLogic::tableConnection() const
{
    const auto& m = tableModel();
    ServerConnection* c = m ? ServerConnectionManager::getConnection(m->IP_Port) : nullptr;
    return c && c->isConnected ? c : nullptr;
}

void TableScreenLogic::view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                            qint32 tableID, const QString& tableName)
{
    Q_UNUSED(roomTypeID);
    Q_UNUSED(roomID);
    m_tableName = tableName;
    showConnectingOverlay();
    if (auto c = TableControllerFactory::getController(gameTypeID, gameTourneyID, tableID))
        setTableModel(c->getTableModel());
    emit tableChanged();
    if (!tableModel())
        return;
    setupFeltCanvas();
}

void TableScreenLogic::setupFeltCanvas()
{
    QPointer<TableScreenLogic> self(this);
    m_table.setIsInit(true); // cut the canvas down to this table's seats and pots
    m_table.setup(tableModel()->maxTablePlayers, tableModel()->numberOfCardsDealtIn, [self] {
        if (self)
            self->canvasReady();
    });
}

void TableScreenLogic::canvasReady()
{
    if (m_isCanvasReady)
        return;
    renderView();
    m_isCanvasReady = true;
    attemptConnect();
}

void TableScreenLogic::creationComplete()
{
    ScreenLogic::creationComplete();
    if (m_isCreationCompleted)
        return;
    listenOnBuses();
    bindSimple(ConnectionEventDispatcher::LOGGED_IN, [this] { render_heroLoggedInUI(true); });
    bindSimple(ConnectionEventDispatcher::LOGGED_OUT, [this] {
        if (const auto& m = tableModel()) {
            m->heroSeat = -1;
            m->isTableSyncedYet = false;
        }
        render_heroLoggedInUI(false);
    });
    connect(&m_table, &PokerTableContainer::joinSeatButtonClick, this, [this](int seatView) { joinSeat(seatView); });
    if (const auto& m = tableModel(); m && m_bbjWidget)
        m_bbjWidget->setup(m->roomTypeID, m->roomID, m->gameTypeID, m->gameTourneyID, m->tableID);
    m_isCreationCompleted = true;
    attemptConnect();
}

void TableScreenLogic::enableJackpotViews()
{
    if (!m_bbjWidget)
        m_bbjWidget = new BBJTable(this);
}

void TableScreenLogic::showBBJWon(const std::shared_ptr<BadbeatJackPotWon>& record)
{
    // Over the whole application, whichever screen is on display.
    if (m_bbjWidget)
        BBJWonDialog::open(record);
}

void TableScreenLogic::attemptConnect()
{
    if (!m_isCreationCompleted || !m_isCanvasReady || m_attached)
        return;
    auto c = controller();
    if (!c)
        return;
    m_attached = true;
    c->setTableView(this);
    if (ServerConnection* conn = tableConnection())
        sendViewRequest(conn);
}

void TableScreenLogic::sendViewRequest(ServerConnection* conn)
{
    const auto& m = tableModel();
    ++m_viewRequests;
    MessageDispatcher::viewTable(conn->nio, conn->playerID, m->gameTypeID, m->gameTourneyID, m->tableID);
}

void TableScreenLogic::dispose()
{
    if (auto c = controller(); c && c->getTableView() == this)
        c->setTableView(nullptr);
    m_overlayAnimator.cancelAll();
    animator().cancelAll();
    ScreenLogic::dispose();
}

// ----- Overlay -----

void TableScreenLogic::showConnectingOverlay()
{
    // One call both cancels a running fade and shows the overlay.
    m_overlayAnimator.cancelAll();
    m_overlay.m_alpha = 1;
    m_overlay.m_visible = true;
    m_overlay.touch();
}

void TableScreenLogic::connectingOverlay_fadeOut()
{
    if (!m_overlay.m_visible || m_overlayAnimator.isAnimating(&m_overlay))
        return;
    m_overlayAnimator.tween(&m_overlay, 0.5, { std::nullopt, 0.0, {}, [this] {
                                                  m_overlay.m_visible = false;
                                                  m_overlay.touch();
                                              },
                                              {} });
}

// ----- Labels and hero state -----

void TableScreenLogic::render_handNumbers()
{
    const auto& m = tableModel();
    if (!m)
        return;
    m_handCurrent = m->handNumberCurrent == 0 ? QString()
                                              : LocArg(QStringLiteral("CurrentHandX"),
                                                       { Utils::numberText(m->handNumberCurrent) });
    m_handPrevious = m->handNumberPrevious == 0 ? QString()
                                                : LocArg(QStringLiteral("PreviousHandX"),
                                                         { Utils::numberText(m->handNumberPrevious) });
    emit labelsChanged();
}

void TableScreenLogic::dealersChoiceLabel(bool visible, const QString& text)
{
    m_dealersChoice = visible ? text : QString();
    emit labelsChanged();
}

void TableScreenLogic::render_heroLoggedInUI(bool isLoggedIn)
{
    m_loggedIn = isLoggedIn;
    emit heroChanged();
}

void TableScreenLogic::render_heroSeatedUI(bool isSeated)
{
    setBetMode(QStringLiteral("hidden"));
    m_heroSeated = isSeated;
    emit heroChanged();
    const auto& m = tableModel();
    if (!isSeated || !m)
        return;
    if (const SeatModel* hero = m->seatAt(m->heroSeat); hero && !hero->isSittingIn)
        setBetMode(QStringLiteral("imBack"));
}

// ----- Chat -----

void TableScreenLogic::addChat(const QString& line)
{
    m_chat << line;
    while (m_chat.size() > 60)
        m_chat.removeFirst();
    emit chatChanged();
}

void TableScreenLogic::chat_dealerWithNickname(const QString& name, const std::optional<QString>& message,
                                               const std::optional<QList<qint32>>&)
{
    addChat(message ? name + QStringLiteral(": ") + *message : name);
}

void TableScreenLogic::chat_observer(const QString& nickname, const QString& text)
{
    addChat(nickname + QStringLiteral(": ") + text);
}

void TableScreenLogic::chat_player(const QString& nickname, const QString& text)
{
    addChat(nickname + QStringLiteral(": ") + text);
}

// ----- Sounds -----

bool TableScreenLogic::isFocused() const
{
    ScreenManager* sm = ScreenManager::instance();
    return sm && ScreenLogic::view() && sm->isScreenFocused(ScreenLogic::view());
}

void TableScreenLogic::play(Sound sound)
{
    playSound(sound, isFocused());
}

void TableScreenLogic::playSound(Sound sound, bool tableOnDisplay)
{
    if (!SoundManager::isPlaySound)
        return;
    SoundManager* sm = SoundManager::getInstance();
    if (!sm)
        return;
    // The prompts to act are heard whatever screen is shown; the rest only on display.
    if (sound != Sound::YourTurn && sound != Sound::WakeUp && !tableOnDisplay)
        return;
    switch (sound) {
    case Sound::Check: sm->play_Check(); break;
    case Sound::Bet: sm->play_Bet(); break;
    case Sound::Raise: sm->play_Raise(); break;
    case Sound::DealCCs: sm->play_DealCCs(); break;
    case Sound::DealCard: sm->play_DealCard(); break;
    case Sound::Fold: sm->play_Fold(); break;
    case Sound::Shuffle: sm->play_Shuffle(); break;
    case Sound::YourTurn: sm->play_YourTurn(); break;
    case Sound::WakeUp: sm->play_WakeUp(); break;
    }
}

// ----- Bet panel -----

void TableScreenLogic::setBetMode(const QString& mode, const QVariantMap& values)
{
    m_betMode = mode;
    m_bet = values;
    emit betPanelChanged();
}

void TableScreenLogic::betPanel_setup(const GamePlayPrompt& p)
{
    setBetMode(QStringLiteral("play"),
               { { QStringLiteral("canCheck"), p.canCheck }, { QStringLiteral("canCall"), p.canCall },
                 { QStringLiteral("canBet"), p.canBet }, { QStringLiteral("canRaise"), p.canRaise },
                 { QStringLiteral("callAmount"), p.callAmount }, { QStringLiteral("betMin"), p.betMin },
                 { QStringLiteral("betMax"), p.betMax }, { QStringLiteral("raiseMin"), p.raiseMin },
                 { QStringLiteral("raiseMax"), p.raiseMax }, { QStringLiteral("pot"), p.pot },
                 { QStringLiteral("seconds"), p.seconds } });
}

void TableScreenLogic::betPanel_setupPremoveVesk(qint32 selected, bool fold, bool checkFold, bool checkCall)
{
    Q_UNUSED(selected);
    Q_UNUSED(fold);
    Q_UNUSED(checkFold);
    Q_UNUSED(checkCall);
}

void TableScreenLogic::betPanel_setupBlinds(qint32 seconds)
{
    const auto& m = tableModel();
    setBetMode(QStringLiteral("blinds"), { { QStringLiteral("amount"), m ? m->blindOptions.amount : 0 },
                                           { QStringLiteral("seconds"), seconds } });
}

void TableScreenLogic::betPanel_setupShowLosingHand(qint32 seconds)
{
    setBetMode(QStringLiteral("showLosingHand"), { { QStringLiteral("seconds"), seconds } });
}

void TableScreenLogic::betPanel_setupDealersChoice(double seconds)
{
    setBetMode(QStringLiteral("dealersChoice"), { { QStringLiteral("seconds"), seconds } });
}

void TableScreenLogic::sendMove(int move, double amount)
{
    const auto& m = tableModel();
    ServerConnection* c = tableConnection();
    if (!m || !c || m->heroSeat == -1)
        return;
    setBetMode(QStringLiteral("hidden"));
    MessageDispatcher::doMove(c->nio, m->gameTypeID, m->gameTourneyID, m->tableID, m->heroSeat, move, amount,
                              c->playerID);
}

void TableScreenLogic::fold() { sendMove(GameConstants::move_FOLD, 0); }

void TableScreenLogic::checkOrCall()
{
    if (m_bet.value(QStringLiteral("canCheck")).toBool())
        sendMove(GameConstants::move_CHECK, 0);
    else if (m_bet.value(QStringLiteral("canCall")).toBool())
        sendMove(GameConstants::move_CALL, m_bet.value(QStringLiteral("callAmount")).toDouble());
}

void TableScreenLogic::betOrRaise(double amount)
{
    if (m_bet.value(QStringLiteral("canBet")).toBool())
        sendMove(GameConstants::move_BET, amount);
    else if (m_bet.value(QStringLiteral("canRaise")).toBool())
        sendMove(GameConstants::move_RAISE, amount);
}

void TableScreenLogic::postBlinds(bool post)
{
    const auto& m = tableModel();
    if (!m)
        return;
    const BlindOptions& b = m->blindOptions;
    int move = GameConstants::move_DONT_POST;
    if (post)
        move = b.postSB ? GameConstants::move_POST_SB
            : b.postNewBB ? GameConstants::move_POST_NEW_PLAYER_BB
            : b.postMissedSBandBB ? GameConstants::move_POST_MISSED_SB_AND_BB
            : b.postMissedBB ? GameConstants::move_POST_MISSED_BB
                             : GameConstants::move_POST_BB;
    sendMove(move, b.amount);
}

void TableScreenLogic::imBack() {}

void TableScreenLogic::menuButton()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->menuIconClicked();
}

} // namespace felt
