/*
 * Offers two actions for one tournament: each handler sends its query over the logged-in
 * connection and then closes the chooser without waiting for the reply.
 */
#include "view/dialog/tournament/SelectRegisterUnregisterDialog.h"

#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

SelectRegisterUnregisterDialog::SelectRegisterUnregisterDialog(QObject* parent)
    : PopupLogic(parent)
{
}

QQuickItem* SelectRegisterUnregisterDialog::pop(int gameTypeID, int gameTourneyID, const QString& IP_Port)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("SelectRegisterUnregisterDialogView"));
    if (!item)
        return nullptr;
    // The C++ logic sits behind the view's "logic" property and is filled before the item is
    // shown, so the buttons already have their tournament id.
    if (auto* logic = qobject_cast<SelectRegisterUnregisterDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(gameTypeID, gameTourneyID, IP_Port);
    return pm->addPopUp(item, true, true);
}

void SelectRegisterUnregisterDialog::setup(int gameType, int tourney, const QString& ipPort)
{
    // Of the three stored values, the two button handlers read only gameTourneyID.
    gameTypeID = gameType;
    gameTourneyID = tourney;
    IP_Port = ipPort;
}

void SelectRegisterUnregisterDialog::registerButton_clickHandler()
{
    // Without a logged-in connection no query goes out, yet the chooser closes all the same.
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::t_register_query(c->nio, c->playerID, gameTourneyID);
    close();
}

void SelectRegisterUnregisterDialog::unregisterButton_clickHandler()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::t_unregister_query(c->nio, c->playerID, gameTourneyID);
    close();
}

} // namespace felt
