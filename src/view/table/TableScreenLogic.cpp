/*
 * Runs the life of a table screen from opening to detaching, and passes the controller's calls on
 * to the bet panel, chat box, overlay and sounds. view picks the table model and sets up the
 * canvas; canvasReady and creationComplete then each call attemptConnect, and whichever comes
 * second binds the screen to its controller and asks the server for the table. The model is shared
 * state that most methods read afresh and check for null, since a screen can exist without one.
 * dispose and the destructor both undo the binding, but only while the controller still points at
 * this screen.
 */
#include "view/table/TableScreenLogic.h"

#include "Loc.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "util/Utils.h"
#include "view/bbj/BBJWonDialog.h"
#include "view/dialog/handHistory/HandHistory.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Theme.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/chat/ChatExtraExpandedDialog.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/switcher/MultiTableWidget.h"
#include "view/table/ShowWinningHandRequestDialog.h"

#include <QPointer>
#include <QQuickItem>

namespace felt {

// m_table is declared before m_feltPort, so the port is built on a canvas pointer that is already
// set. setCanvas waits for the body because the TableScene base is constructed before the port
// exists.
TableScreenLogic::TableScreenLogic(QObject* parent, PokerTableContainer* canvas)
    : ScreenLogic(parent)
    , m_table(canvas ? canvas : new PokerTableContainer)
    , m_betPanel(new BetPanel(this))
    , m_chatBox(new ChatExtra(this))
    , m_switcher(new MultiTableWidget(this))
{
    m_table->setParent(this);
    setCanvas(&m_feltPort);
    // The table's first deal should sound at once.
    SoundManager::prepareSoundsIfOn();
    // The menu's marker reads isHerosTurn again on every change of the panel.
    m_switcher->setOrientation(MultiTableWidget::HORIZONTAL);
    connect(m_betPanel, &BetPanel::stateChanged, this, &TableScreenLogic::betPanelChanged);
    // The switcher marks this screen's own table; the ids are known once view ran.
    connect(this, &TableScreenLogic::tableChanged, this,
            [this] { m_switcher->setHost(getGameTypeID(), getGameTourneyID(), getTableID()); });
    // The port is a member of this screen, so the captured pointer lives as long as the port that
    // holds the callback.
    m_feltPort.setTempsChanged([this] { emit flyingChipsChanged(); });
}

// Covers a screen that is destroyed without dispose; after a dispose that detached it, the
// comparison fails and nothing happens.
TableScreenLogic::~TableScreenLogic()
{
    // A screen never outlives its binding: the controller forgets it here.
    if (auto c = controller(); c && c->getTableView() == this)
        c->setTableView(nullptr);
}

// Looked up by the model's ids on every call instead of being stored, so callers must expect null,
// both without a model and when the factory has no controller for the table.
std::shared_ptr<TableController> TableScreenLogic::controller() const
{
    const auto& m = tableModel();
    return m ? TableControllerFactory::getController(m->gameTypeID, m->gameTourneyID, m->tableID) : nullptr;
}

// A connection that exists but is not connected counts as none, so callers need only a null check
// before sending.
ServerConnection* TableScreenLogic::tableConnection() const
{
    const auto& m = tableModel();
    ServerConnection* c = m ? ServerConnectionManager::getConnection(m->IP_Port) : nullptr;
    return c && c->isConnected ? c : nullptr;
}

// The overlay goes up before anything can fail. Without a controller or model, tableChanged is
// still emitted for the new name, but the canvas is not set up from here, so no attach follows and
// the overlay stays.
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

// The caller must make sure there is a model, which is read here unchecked. The callback may come
// after the screen has been destroyed, hence the QPointer.
void TableScreenLogic::setupFeltCanvas()
{
    QPointer<TableScreenLogic> self(this);
    m_table->setIsInit(true); // cut the canvas down to this table's seats and pots
    m_table->setup(tableModel()->maxTablePlayers, tableModel()->numberOfCardsDealtIn, [self] {
        if (self)
            self->canvasReady();
    });
}

// The canvas may report ready more than once; only the first report counts. The flag is set after
// renderView and before attemptConnect, which would otherwise turn back at its own check.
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
    // The base runs on every call, but the bindings below must be made once, or each login event
    // would be handled twice.
    if (m_isCreationCompleted)
        return;
    listenOnBuses();
    bindSimple(ConnectionEventDispatcher::LOGGED_IN, [this] { render_heroLoggedInUI(true); });
    bindSimple(ConnectionEventDispatcher::LOGGED_OUT, [this] {
        // The model is reset before the interface is rendered, so whatever reads it in response
        // already finds no hero seat (-1) and an unsynced table.
        if (const auto& m = tableModel()) {
            m->heroSeat = -1;
            m->isTableSyncedYet = false;
        }
        render_heroLoggedInUI(false);
    });
    connect(m_table, &PokerTableContainer::joinSeatButtonClick, this, [this](int seatView) { joinSeat(seatView); });
    if (const auto& m = tableModel(); m && m_bbjWidget)
        m_bbjWidget->setup(m->roomTypeID, m->roomID, m->gameTypeID, m->gameTourneyID, m->tableID);
    if (ChatExtra* chat = chatBox()) {
        // The box gets its table and login state first and is then emptied for the new table.
        setupChatBox(LocalPlayer::isLoggedIn);
        chat->reset();
    }
    m_isCreationCompleted = true;
    attemptConnect();
}

// Call this before creationComplete, which is where the label receives its table ids. The
// bbjWidget property is CONSTANT, so QML is not told of a label created later.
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

// Called from both canvasReady and creationComplete. The first call finds the other flag still
// false and returns; the second attaches, and m_attached stops any further one.
void TableScreenLogic::attemptConnect()
{
    if (!m_isCreationCompleted || !m_isCanvasReady || m_attached)
        return;
    auto c = controller();
    if (!c)
        return;
    // Set only once a controller is found, so a failed lookup does not use up the single attach.
    m_attached = true;
    // The controller must know its view before the request goes out, so that the answer has a
    // screen to be drawn on.
    c->setTableView(this);
    if (ServerConnection* conn = tableConnection())
        sendViewRequest(conn);
    else if (sendsViewRequest())
        NetworkHelper::showNetworkError(); // the overlay stays: nothing was asked

}

// Relies on a model being present; attemptConnect guarantees it, because controller() returns null
// without one.
void TableScreenLogic::sendViewRequest(ServerConnection* conn)
{
    const auto& m = tableModel();
    ++m_viewRequests;
    MessageDispatcher::viewTable(conn->nio, conn->playerID, m->gameTypeID, m->gameTourneyID, m->tableID);
}

// Another screen may have taken over the controller by now, so the binding is cleared only if it
// is still this one. Animations are cancelled before the prompts and the base are taken down, so
// none goes on running on a disposed screen.
void TableScreenLogic::dispose()
{
    if (auto c = controller(); c && c->getTableView() == this)
        c->setTableView(nullptr);
    animator().cancelAll();
    // A prompt left open never answers for a screen that is gone.
    for (const QPointer<QQuickItem>& prompt : std::as_const(m_prompts))
        if (prompt) {
            // The prompt's logic is stopped at once, because deleteLater keeps the object alive
            // until control returns to the event loop. Clearing the parent item takes it out of
            // the scene in the meantime.
            if (auto* p = prompt->property("logic").value<ShowWinningHandRequestDialog*>())
                p->dispose();
            prompt->setParentItem(nullptr);
            prompt->deleteLater();
        }
    m_prompts.clear();
    ScreenLogic::dispose();
}

// ----- Overlay -----

void TableScreenLogic::showConnectingOverlay()
{
    // One call both cancels a running fade and shows the overlay.
    m_overlay.show();
}

void TableScreenLogic::connectingOverlay_fadeOut() { m_overlay.fadeOut(); }

// ----- Show-hand prompt -----

void TableScreenLogic::showWinningHandDialog(double seconds)
{
    const auto& m = tableModel();
    const SeatModel* hero = m ? m->seatAt(m->heroSeat) : nullptr;
    QQuickItem* screen = ScreenLogic::view();
    // A prompt needs a seated hero, whose cards it shows, and a live screen item to sit on.
    if (!hero || !screen || isDisposed())
        return;
    QQuickItem* item = PopupManager::instance()->createItem(QStringLiteral("ShowWinningHandRequestDialogView"));
    auto* prompt = item ? item->property("logic").value<ShowWinningHandRequestDialog*>() : nullptr;
    if (!prompt) {
        // The item may be null here, which delete accepts; otherwise it was created without usable
        // logic and has no owner yet.
        delete item;
        return;
    }
    prompt->setup(m->gameTypeID, m->gameTourneyID, m->tableID, m->heroSeat, hero->card1, hero->card2, hero->card3,
                  hero->card4, seconds, m->numberOfCardsDealtIn);
    // A child of the screen, not a modal pop-up: shown and hidden with it.
    item->setParent(screen);
    // The QObject parent set above owns the item and deletes it with the screen; the parent item
    // is what makes it appear.
    item->setParentItem(screen);
    item->setZ(1000);
    // QPointers turn null when their prompt is deleted, so the dead entries are swept out before
    // the new one is added.
    m_prompts.removeAll(nullptr);
    m_prompts.append(item);
}

// A prompt without a parent item has left the scene and is no longer counted as open, even if it
// is not deleted yet.
QList<QQuickItem*> TableScreenLogic::showWinningHandPrompts() const
{
    QList<QQuickItem*> open;
    for (const QPointer<QQuickItem>& p : m_prompts)
        if (p && p->parentItem())
            open.append(p);
    return open;
}

// ----- Labels and hero state -----

void TableScreenLogic::render_handNumbers()
{
    const auto& m = tableModel();
    if (!m)
        return;
    // Hand number 0 means there is no such hand, so the label becomes empty instead of showing a
    // zero.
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

void TableScreenLogic::previousHandClicked()
{
    const auto& m = tableModel();
    ScreenManager* sm = ScreenManager::instance();
    // An empty previous-hand label can still be touched; with number 0 there is no history to
    // open.
    if (!m || !sm || m->handNumberPrevious == 0)
        return;
    // The history needs a login; the screen manager asks for one when logged out.
    sm->open(HandHistory::screenConfig(m->roomTypeID, m->roomID, m->gameTypeID, m->gameTourneyID, m->tableID,
                                       m->handNumberPrevious, ScreenConfigGroupNames::TABLE));
}

// The chat box is set up again as well, since it is given the login state only through its setup.
void TableScreenLogic::render_heroLoggedInUI(bool isLoggedIn)
{
    m_loggedIn = isLoggedIn;
    emit heroChanged();
    setupChatBox(isLoggedIn);
}

void TableScreenLogic::render_heroSeatedUI(bool isSeated)
{
    m_betPanel->setupHide();
    m_heroSeated = isSeated;
    emit heroChanged();
    const auto& m = tableModel();
    if (!isSeated || !m)
        return;
    if (const SeatModel* hero = m->seatAt(m->heroSeat); hero && !hero->isSittingIn)
        m_betPanel->setupImBack(m->gameTypeID, m->gameTourneyID, m->tableID, m->heroSeat);
}

// The model numbers seats as the table does, while the canvas has its own order; seatView converts
// between them, and -1 is handled before it is asked.
int TableScreenLogic::heroSeatView() const
{
    const auto& m = tableModel();
    return m && m->heroSeat >= 0 ? seatView(m->heroSeat) : -1;
}

// The panel keeps the callback until the button is pressed, so it holds a guarded pointer and not
// the bare screen.
void TableScreenLogic::offerImBackCallback()
{
    QPointer<TableScreenLogic> self(this);
    m_betPanel->setupImBackCallback([self] {
        if (self)
            self->imBack();
    });
}

// ----- Chat -----

void TableScreenLogic::setupChatBox(bool isLoggedIn)
{
    ChatExtra* chat = chatBox();
    if (!chat)
        return;
    const auto& m = tableModel();
    if (m)
        chat->setup(m->gameTypeID, m->gameTourneyID, m->tableID, m->IP_Port, isLoggedIn);
    else
        chat->setup(getGameTypeID(), getGameTourneyID(), getTableID(), QString(), isLoggedIn);
}

QQuickItem* TableScreenLogic::openExpandedChat()
{
    ChatExtra* chat = chatBox();
    PopupManager* pm = PopupManager::instance();
    QQuickItem* layer = pm->layer();
    if (!chat || !layer)
        return nullptr;
    // Two thirds of the screen's width, up to a readable column, four fifths of its height.
    QQuickItem* item = pm->pop(QStringLiteral("ChatExtraExpandedDialogView"),
                               { { QStringLiteral("width"), std::min(layer->width() / 1.5, Theme::READABLE_WIDTH) },
                                 { QStringLiteral("height"), layer->height() / 1.25 } });
    if (auto* dialog = item ? item->property("logic").value<ChatExtraExpandedDialog*>() : nullptr)
        dialog->setupFromBox(chat);
    return item;
}

// chatBox is virtual and may return null on a screen without chat, so this and the other chat
// methods drop the line silently in that case.
void TableScreenLogic::chat_admin(const QString& text)
{
    if (ChatExtra* chat = chatBox())
        chat->admin(text);
}

void TableScreenLogic::chat_dealer(const QString& text, const std::optional<QList<qint32>>& cards)
{
    if (ChatExtra* chat = chatBox())
        chat->dealer(text, cards);
}

void TableScreenLogic::chat_dealerWithNickname(const QString& name, const std::optional<QString>& message,
                                               const std::optional<QList<qint32>>& cards)
{
    if (ChatExtra* chat = chatBox())
        chat->dealerWithNickname(name, message, cards);
}

void TableScreenLogic::chat_dealerStrong(const QString& text)
{
    if (ChatExtra* chat = chatBox())
        chat->dealerStrong(text);
}

void TableScreenLogic::chat_observer(const QString& nickname, const QString& text)
{
    if (ChatExtra* chat = chatBox())
        chat->observer(nickname, text);
}

void TableScreenLogic::chat_player(const QString& nickname, const QString& text)
{
    ChatExtra* chat = chatBox();
    if (!chat)
        return;
    // The line takes the colour of the first seat whose player has that name.
    int seat = 0;
    if (const auto& m = tableModel()) {
        for (int i = 0; i < int(m->seats.size()); ++i) {
            // Entries in the seat list can be null. A name found at no seat keeps the initial 0
            // and so shares the colour of seat 0.
            if (m->seats[i] && m->seats[i]->nickname == nickname) {
                seat = i;
                break;
            }
        }
    }
    chat->player(nickname, text, seat);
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

// For a table in the background, Fold is dropped while YourTurn still plays; with isPlaySound off
// neither is heard.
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

void TableScreenLogic::betPanel_setup(const GamePlayPrompt& p)
{
    m_betPanel->setup(p.gameTypeID, p.gameTourneyID, p.tableID, p.isShowNLControls, p.isShowDoublePot, p.betMin,
                      p.betMax, p.raiseMin, p.raiseMax, p.callAmount, p.pot, p.canCheck, p.canCall, p.canBet,
                      p.canRaise, p.seconds, p.bb, p.heroSeat, p.currentBet, p.heroChips, p.timeBankTimeSecs);
}

// The limits come from the model's moveOptions, as there is no prompt yet while the hero chooses a
// move in advance.
void TableScreenLogic::betPanel_setupPremoveVesk(qint32 selected, bool fold, bool checkFold, bool checkCall)
{
    const auto& m = tableModel();
    if (!m)
        return;
    const MoveOptions& o = m->moveOptions;
    m_betPanel->setupPremoveVesk(m->gameTypeID, m->gameTourneyID, m->tableID, o.betMin, o.betMax, o.raiseMin,
                                 o.raiseMax, o.callAmount, m->pot, m->heroSeat, selected, fold, checkFold, checkCall);
}

void TableScreenLogic::betPanel_setupBlinds(qint32 seconds)
{
    if (const auto& m = tableModel())
        m_betPanel->setupBlinds(m->gameTypeID, m->gameTourneyID, m->tableID, m->heroSeat, m->blindOptions, seconds);
}

void TableScreenLogic::betPanel_setupShowLosingHand(qint32 seconds)
{
    if (const auto& m = tableModel())
        m_betPanel->setupShowLosingHand(m->gameTypeID, m->gameTourneyID, m->tableID, m->heroSeat, seconds);
}

void TableScreenLogic::betPanel_setupDealersChoice(double seconds)
{
    if (const auto& m = tableModel())
        m_betPanel->setupDealersChoice(m->gameTypeID, m->gameTourneyID, m->tableID, m->heroSeat, seconds);
}

// The close is handed over as an action for the receiver to run or leave. By the time it runs the
// screen may be deleted or disposed but not yet deleted, so both are checked.
void TableScreenLogic::backPressed()
{
    QPointer<TableScreenLogic> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self && !self->isDisposed())
            self->closeButton();
    }));
}

void TableScreenLogic::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

void TableScreenLogic::menuButton()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->menuIconClicked();
}

} // namespace felt
