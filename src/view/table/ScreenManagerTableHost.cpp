/*
 * Carries out the table routing's screen requests through the screen manager, the alert helper and
 * the pop-up manager, keeping no table state of its own. A TableScreenSpec becomes a ScreenConfig
 * in configOf, whose stored callback later hands the ids and name to the created item's logic.
 * Methods that need the screen manager look it up on each call, and without one the openings and
 * closings do nothing while the queries answer zero or false. The wake-up resync works the other
 * way round: it starts from the controllers and searches the open screens for the one that belongs
 * to each.
 */
#include "view/table/ScreenManagerTableHost.h"

#include "constants/GameConstants.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "interfaces/ITableView.h"
#include "models/TableModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/FastPokerTableView.h"
#include "view/table/RingGameTableView.h"
#include "view/table/SitnGoTourneyTableView.h"
#include "view/table/switcher/MultiTableWidget.h"

#include <QMetaObject>

namespace felt {

ScreenManagerTableHost::ScreenManagerTableHost()
{
    // The factories are set through static calls on the switcher, not on one widget, so they hold
    // for the whole application and a further host only sets the same three again.
    MultiTableWidget::setScreenConfigFactory(MultiTableWidget::Ring, &RingGameTableView::screenConfig);
    MultiTableWidget::setScreenConfigFactory(MultiTableWidget::Tournament, &SitnGoTourneyTableView::screenConfig);
    MultiTableWidget::setScreenConfigFactory(MultiTableWidget::FastFold, &FastPokerTableView::screenConfig);
}

ScreenConfigPtr ScreenManagerTableHost::configOf(const TableScreenSpec& spec)
{
    // The callback keeps its own copy of the spec, because it runs after this call has returned
    // and the caller's spec may be gone by then.
    return std::make_shared<ScreenConfig>(
        spec.className + QStringLiteral("View"), spec.tag, spec.groupName, spec.isLoginRequired,
        [spec](QQuickItem* item) {
            // An item without logic, or with logic that is not a table view, fails the cast and
            // simply gets no ids.
            if (auto* view = dynamic_cast<ITableView*>(ScreenManager::logicOf(item)))
                view->view(spec.roomTypeID, spec.roomID, spec.gameTypeID, spec.gameTourneyID, spec.tableID,
                           spec.tableName);
        });
}

void ScreenManagerTableHost::resyncTablesAfterWakeUp()
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return;
    // Held by value, so a change to the factory's list during the loop cannot disturb the
    // iteration.
    const auto controllers = TableControllerFactory::getList();
    for (const auto& c : controllers) {
        const auto& m = c->getTableModel();
        ITableView* view = nullptr;
        for (const auto& item : sm->tablesListCollection()) {
            if (!item || item->property("gameTypeID").toInt() != m->gameTypeID)
                continue;
            // The model's game type stands on both sides because the test above has already found
            // the item's type equal. Only the tournament and table ids are still open here, and
            // the factory decides what counts as a match.
            if (!TableControllerFactory::idsMatch(m->gameTypeID, m->gameTourneyID, m->tableID, m->gameTypeID,
                                                  item->property("gameTourneyID").toInt(),
                                                  item->property("tableID").toInt()))
                continue;
            // A matching item without table logic does not end the search, since a later item may
            // still have it.
            view = dynamic_cast<ITableView*>(ScreenManager::logicOf(item));
            if (view)
                break;
        }
        // A controller with no open screen is skipped entirely: its model keeps its synced flag
        // and its server is asked nothing.
        if (!view)
            continue;
        const bool pool = GameConstants::isFastPokerStructure(m->gameTypeID);
        view->stopAnimations();
        if (!pool)
            view->showConnectingOverlay();
        // Cleared before the binding below, so that setTableView already finds the model
        // unsynchronised.
        m->isTableSyncedYet = false;
        c->setTableView(view);
        // A table's messages are only taken from its own server, so the
        // questions go there; a table whose server is gone keeps its overlay
        // and the others still ask.
        ServerConnection* conn = c->getServerConnection();
        if (!conn || !conn->isConnected)
            continue;
        MessageDispatcher::tableCheckIfClosed(conn->nio, conn->playerID, m->gameTypeID, m->gameTourneyID, m->tableID);
        if (!pool)
            MessageDispatcher::viewTable(conn->nio, conn->playerID, m->gameTypeID, m->gameTourneyID, m->tableID);
    }
}

void ScreenManagerTableHost::openTableScreen(const TableScreenSpec& spec, bool reuse)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(configOf(spec), reuse);
}

void ScreenManagerTableHost::closeScreen(const QString& tag, const QString& group)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag, group, false);
}

ScreenConfigPtr ScreenManagerTableHost::fallback(const QString& name)
{
    // Every name other than LobbyScreen selects the rooms-and-leagues factory. An unset
    // std::function tests false and leads to the default screen, and the result is null when there
    // is no screen manager either.
    const auto& make = name == QLatin1String("LobbyScreen") ? lobbyScreenConfig : roomsAndLeaguesScreenConfig;
    if (make)
        return make();
    ScreenManager* sm = ScreenManager::instance();
    return sm ? sm->defaultScreenConfig() : nullptr;
}

void ScreenManagerTableHost::openGroup(const QStringList& groups, const QString& fallbackScreen)
{
    // The fallback config is built before openGroup runs, whether or not one of the groups turns
    // out to have a screen to show.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->openGroup(groups, fallback(fallbackScreen));
}

void ScreenManagerTableHost::openLobbyScreen()
{
    ScreenManager* sm = ScreenManager::instance();
    if (ScreenConfigPtr config = fallback(QStringLiteral("LobbyScreen")); sm && config)
        sm->open(config);
}

int ScreenManagerTableHost::tableScreenCount() const
{
    ScreenManager* sm = ScreenManager::instance();
    return sm ? sm->tableCount() : 0;
}

bool ScreenManagerTableHost::isTableTopView() const
{
    ScreenManager* sm = ScreenManager::instance();
    return sm && sm->isTableTopView();
}

bool ScreenManagerTableHost::isTableExists(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const
{
    ScreenManager* sm = ScreenManager::instance();
    return sm && sm->isTableExists(gameTypeID, gameTourneyID, tableID);
}

void ScreenManagerTableHost::alert(const QString& message, const QString& title) { UIHelper::alert(message, title); }

void ScreenManagerTableHost::alertYesNo(const QString& message, const QString& title,
                                        std::function<void(bool)> callback)
{
    UIHelper::alert_YesNo(message, title, std::move(callback));
}

void ScreenManagerTableHost::showDialog(const QString& className, const QVariantList& setupArgs)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* dialog = pm ? pm->createItem(className + QStringLiteral("View")) : nullptr;
    if (!dialog)
        return;
    // The method is looked up by name at run time, and the whole list travels as one QVariant
    // because functions declared in QML take their arguments in that type. It runs before
    // addPopUp, so the dialog has its values by the time it is shown.
    QMetaObject::invokeMethod(dialog, "setupFromList", Q_ARG(QVariant, QVariant(setupArgs)));
    pm->addPopUp(dialog, true, true);
}

} // namespace felt
