#include "view/table/SitnGoTourneyTableView.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "controllers/TournamentTableController.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/CloseTableFromPlayerResponse.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "sound/SoundManager.h"
#include "view/dialog/tournament/TourneyTableInfoDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>

#include <cmath>

Q_LOGGING_CATEGORY(lcTourneyTable, "felt.table.tourney")

namespace felt {

namespace {

// The tournament's row in its room's lobby, or null.
std::shared_ptr<LobbyTourneyGridRowModel> lobbyRow(const TableModel& m)
{
    const auto lobby = LobbyFactory::getLobby(m.roomTypeID, m.roomID);
    if (!lobby)
        return nullptr;
    // Every type that is not a sit-and-go is looked up in the mtt list, so the game type must be
    // right for the id to be found.
    return GameConstants::isSitnGoStructure(m.gameTypeID) ? lobby->sng.getTourney(m.gameTourneyID)
                                                          : lobby->mtt.getTourney(m.gameTourneyID);
}

} // namespace

SitnGoTourneyTableView::SitnGoTourneyTableView(QObject* parent)
    : TableScreenLogic(parent)
{
    // No settings here to switch the dealer's lines on: the box shows every line.
    if (ChatExtra* box = chatBox())
        box->setIsDealerChat(true);
}

QString SitnGoTourneyTableView::getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
{
    // Taken from the routing, whose closing rule finds a screen by its family's tag. A tag put
    // together separately here could drift from it and leave the screen impossible to close that
    // way.
    return RootTableRouting::tourneyTag(gameTypeID, gameTourneyID, tableID);
}

ScreenConfigPtr SitnGoTourneyTableView::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                                     qint32 gameTourneyID, qint32 tableID, const QString& tableName)
{
    // The routing describes the screen and the host turns the description into a config, the same
    // conversion openTableScreen uses, so both ways of opening give the same kind of screen.
    return ScreenManagerTableHost::configOf(
        RootTableRouting::tourneyScreen(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, tableName));
}

QString SitnGoTourneyTableView::tag() const { return getTag(getGameTypeID(), getGameTourneyID(), getTableID()); }

// ----- Opening -----

void SitnGoTourneyTableView::view(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                  qint32 tableID, const QString& tableName)
{
    // The base call has to come before the name is composed, because composeTableName works from
    // tableModel() and not from the ids passed in here.
    TableScreenLogic::view(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, tableName);
    // Composed once: a later rename of the tournament or a language change leaves it.
    m_tableName = composeTableName(tableName);
    emit tableChanged();
}

QString SitnGoTourneyTableView::composeTableName(const QString& passed) const
{
    const auto& m = tableModel();
    const auto row = m ? lobbyRow(*m) : nullptr;
    // Without a model or a lobby row the name given by the caller is shown unchanged.
    if (!row)
        return passed;
    // For a tournament named Sunday with id 12 at table 3, and the two labels written as their
    // keys, this gives "Sunday (ID : 12) TableID: 3".
    return row->tournamentName + QStringLiteral(" (") + Loc(QStringLiteral("ID")) + QStringLiteral(" : ")
        + QString::number(m->gameTourneyID) + QStringLiteral(") ") + Loc(QStringLiteral("TableID"))
        + QStringLiteral(": ") + QString::number(m->tableID);
}

// ----- Drawing -----

void SitnGoTourneyTableView::renderView()
{
    // Old notices go before the base redraw, so that nothing shown during the redraw is hidden
    // again by this step.
    render_hideMessaging();
    TableScreenLogic::renderView();
    render_ads();
}

void SitnGoTourneyTableView::render_hideMessaging()
{
    // The hand-for-hand notice and the please-wait message are not touched here. They stay until
    // their own hide calls, so a redraw does not lose them.
    setNotice(m_rebalanceVisible, false);
    setNotice(m_waitingForHandForHandVisible, false);
    m_breaking.setVisible(false);
}

void SitnGoTourneyTableView::render_ads()
{
    const auto& m = tableModel();
    // A redraw can bring the ad widget up but does not take it down; that is left to ad_Hide.
    if (m && m->ads_isAdsBeingShown)
        setupAdWidget();
}

void SitnGoTourneyTableView::setupAdWidget()
{
    const auto& m = tableModel();
    // The time is asked of the model on each call, so a redraw during the pause uses the model's
    // current figure and not a stored one. Without a model it is 0.
    m_adWidget.setup(Loc(QStringLiteral("NextHandBeginsInX")), m ? m->getRemainingTimeBeforeNextHandMS() : 0);
}

void SitnGoTourneyTableView::setNotice(bool& field, bool visible)
{
    // The three notice properties share one change signal, and writing a MEMBER field from C++
    // emits nothing by itself. Changes must therefore go through here to reach the look, and an
    // unchanged value stays silent.
    if (field == visible)
        return;
    field = visible;
    emit noticesChanged();
}

void SitnGoTourneyTableView::game_startNewHand()
{
    // A hand that starts ends both waits, even if no hide call has arrived for them. The
    // hand-for-hand notice stays up.
    setNotice(m_waitingForHandForHandVisible, false);
    setNotice(m_rebalanceVisible, false);
    TableScreenLogic::game_startNewHand();
}

void SitnGoTourneyTableView::seat_heroJoin(qint32 seat)
{
    // This does not call the base class's seat_heroJoin. The call is virtual and lands in this
    // class's render_heroSeatedUI, so a hero who joins while flagged as timed out gets the
    // callback button as well.
    render_heroSeatedUI(true);
    render_heroLoggedInUI(true);
    render_seatUsingSeatNumber(seat);
}

void SitnGoTourneyTableView::cards_dealFlop()
{
    // The check follows the base deal here and in the turn and river versions, so it judges the
    // cards as the deal has left them.
    TableScreenLogic::cards_dealFlop();
    checkHeroCards();
}

void SitnGoTourneyTableView::cards_dealTurn()
{
    TableScreenLogic::cards_dealTurn();
    checkHeroCards();
}

void SitnGoTourneyTableView::cards_dealRiver()
{
    TableScreenLogic::cards_dealRiver();
    checkHeroCards();
}

QString SitnGoTourneyTableView::checkHeroCards()
{
    const auto& m = tableModel();
    const SeatModel* hero = m && m->heroSeat != -1 ? m->seatAt(m->heroSeat) : nullptr;
    // An empty text means either that all conditions hold or that there was nothing to check: no
    // model, no hero seat, or a hero without cards.
    if (!hero || !hero->isHasCards)
        return {};
    // The canvas finds hole cards by view position, not by the server's seat number, so the seat
    // is converted first.
    const int view = seatView(m->heroSeat);
    QObject* c1 = canvas() ? canvas()->holeCard(view, 0) : nullptr;
    QObject* c2 = canvas() ? canvas()->holeCard(view, 1) : nullptr;
    // A missing canvas or card fails every test made through this helper, and so is reported as
    // "Cards not visible", the first of them.
    const auto all = [&](auto test) { return c1 && c2 && test(c1) && test(c2); };
    // A card without a horizontal scale of its own is drawn at scale 1.
    const auto whole = [](QObject* c, const char* name) {
        // Fractions are cut off before the comparison with 1: an alpha of 0.5 becomes 0 and fails,
        // while a scale of 1.4 becomes 1 and passes.
        const QVariant v = c->property(name);
        return v.isValid() ? std::trunc(v.toDouble()) : 1.0;
    };
    QString failed;
    // The chain stops at the first failure, so each text also tells that the conditions before it
    // held.
    if (!hero->isCardsExposed)
        failed = QStringLiteral("isCardsExposed == false");
    else if (!all([](QObject* c) { return c->property("visible").toBool(); }))
        failed = QStringLiteral("Cards not visible");
    else if (!all([](QObject* c) { return !c->property("isFacedown").toBool(); }))
        failed = QStringLiteral("Cards not faceup");
    else if (!all([&](QObject* c) { return whole(c, "alpha") == 1; }))
        failed = QStringLiteral("Cards not alpha");
    else if (!all([&](QObject* c) { return whole(c, "scaleX") == 1; }))
        failed = QStringLiteral("Cards not scale.");
    if (!failed.isEmpty()) {
        ++m_heroCardCheckFailures;
        qCWarning(lcTourneyTable) << "hero cards check failed at table" << m->gameTypeID << m->gameTourneyID
                                  << m->tableID << ":" << failed;
    }
    return failed;
}

// ----- Hero controls and I'm back -----

void SitnGoTourneyTableView::render_heroSeatedUI(bool isSeated)
{
    // The base draws first and the callback button is offered afterwards, so the base drawing
    // cannot replace it.
    TableScreenLogic::render_heroSeatedUI(isSeated);
    const auto& m = tableModel();
    const SeatModel* hero = isSeated && m ? m->seatAt(m->heroSeat) : nullptr;
    // The timed-out flag outranks sitting out: a redraw keeps the callback button up.
    if (hero && hero->isTourneyTimedOutSoFolding)
        controls_timeoutSoFolding_showImBack();
}

void SitnGoTourneyTableView::controls_timeoutSoFolding_showImBack()
{
    // The bet panel's I'm-back-callback button, answered by imBackButtonCallback.
    offerImBackCallback();
}

void SitnGoTourneyTableView::imBackButtonCallback()
{
    // The panel is hidden before anything is checked, so the button disappears on the tap whatever
    // follows.
    betPanel_setupHide();
    const auto& m = tableModel();
    if (!m)
        return;
    // The flag is cleared at once, without waiting for a reply. Otherwise the next
    // render_heroSeatedUI would find it set and offer the button again.
    if (SeatModel* hero = m->heroSeat != -1 ? m->seatAt(m->heroSeat) : nullptr)
        hero->isTourneyTimedOutSoFolding = false;
    // Any connected server takes it; the guard shows its network-error dialog without one.
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return;
    MessageDispatcher::t_timeoutSoFolding_ImBack(c->nio, m->gameTypeID, m->gameTourneyID, m->tableID, c->playerID,
                                                 m->heroSeat);
}

// ----- Sounds -----

void SitnGoTourneyTableView::blindsToIncreaseIn60Seconds()
{
    // Heard whatever screen is on display.
    if (SoundManager::isPlaySound)
        if (SoundManager* sm = SoundManager::getInstance())
            sm->play_Blinds60SecondWarning();
}

// ----- Buttons -----

void SitnGoTourneyTableView::tourneyLobbyButton()
{
    const auto& m = tableModel();
    const auto row = m ? lobbyRow(*m) : nullptr;
    if (!row) {
        UIHelper::alert(Loc(QStringLiteral("TourneyNotLoaded")), Loc(QStringLiteral("Error")));
        return;
    }
    // Captures by reference, which holds because the record is built and dispatched within this
    // call while row is alive.
    const auto record = [&](bool focus) {
        return std::make_shared<T_ViewTournamentViewResponse>(row->roomTypeID, row->roomID, row->tournamentID,
            row->gameTypeID, row->tournamentTypeID, row->tournamentState, row->IP_Port, row->tournamentName, focus);
    };
    // The state in the lobby row chooses the view. The three running states share one, a cancelled
    // tournament gets only an alert, and a state not listed does nothing. Only the announced view
    // is sent with focus off.
    switch (row->tournamentState) {
    case GameConstants::ANNOUNCED: LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_ANNOUNCED_VIEW(record(false)); break;
    case GameConstants::REGISTERING:
        LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_REGISTERING_VIEW(record(true));
        break;
    case GameConstants::RUNNING:
    case GameConstants::RUNNING_REENTRY_OPEN:
    case GameConstants::RUNNING_REBUY_ADDON_OPEN:
        LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_RUNNING_VIEW(record(true));
        break;
    case GameConstants::COMPLETED: LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_COMPLETED_VIEW(record(true)); break;
    case GameConstants::CANCELED:
        UIHelper::alert(Loc(QStringLiteral("TournamentCanceled")), Loc(QStringLiteral("Cancel")));
        break;
    default: break;
    }
}

QQuickItem* SitnGoTourneyTableView::tourneyTableInfoDialogButton()
{
    const auto& m = tableModel();
    if (!m)
        return nullptr;
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("TourneyTableInfoDialogView"));
    if (!item)
        return nullptr;
    // The dialog's logic sits in the item's "logic" property. A missing property or an object of
    // another class gives null here.
    auto* dialog = qobject_cast<TourneyTableInfoDialog*>(item->property("logic").value<QObject*>());
    if (!dialog) {
        // The item was created but not handed to the pop-up layer, so it has to be disposed of
        // here.
        item->deleteLater();
        return nullptr;
    }
    pm->addPopUp(item, true, true);
    dialog->setup(m->IP_Port, m->gameTypeID, m->gameTourneyID, m->tableID);
    return item;
}

void SitnGoTourneyTableView::handForHandMessageTapped()
{
    UIHelper::alert(Loc(QStringLiteral("HandforHandDescription")), Loc(QStringLiteral("HandforHandPlay")));
}

// ----- Keys and leaving -----

void SitnGoTourneyTableView::closeButton()
{
    const auto& m = tableModel();
    // Seated, sitting in or out: ask first.
    if (m && m->heroSeat != -1) {
        // The answer arrives through a callback, possibly after this screen is gone. The guarded
        // pointer is null by then, and the answer is dropped.
        QPointer<SitnGoTourneyTableView> self(this);
        UIHelper::alert_YesNo(Loc(QStringLiteral("CofirmCloseTourneyTable")), Loc(QStringLiteral("CloseTable")),
                              [self](bool yes) {
                                  if (yes && self)
                                      self->leaveGame();
                              });
        return;
    }
    // A player without a seat only watches, so the table closes without a question.
    leaveGame();
}

void SitnGoTourneyTableView::leaveGame()
{
    const auto& m = tableModel();
    if (!m)
        return;
    // The cast gives null both for a missing controller and for one of another class. In either
    // case the close event below is dispatched, filled with the model's ids.
    if (auto c = std::dynamic_pointer_cast<TournamentTableController>(controller())) {
        c->leave();
        return;
    }
    LobbyEventDispatcher::dispatchGameSpecificEvent_CLOSE_TABLE_FROM_PLAYER(std::make_shared<CloseTableFromPlayerResponse>(
        m->roomTypeID, m->roomID, m->gameTypeID, m->gameTourneyID, m->tableID));
}

} // namespace felt
