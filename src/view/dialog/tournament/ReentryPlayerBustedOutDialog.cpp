/*
 * Tells a player who is out of a tournament how many re-entries remain, and asks the server for
 * the options if there are some. left() decides the message, the button label, whether cancel
 * shows and what the button does, so these agree.
 */
#include "view/dialog/tournament/ReentryPlayerBustedOutDialog.h"

#include "Loc.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

ReentryPlayerBustedOutDialog::ReentryPlayerBustedOutDialog(QObject* parent)
    : PopupLogic(parent)
{
}

QQuickItem* ReentryPlayerBustedOutDialog::pop(const T_ReentryPlayerBustedOutResponse& r)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("ReentryPlayerBustedOutDialogView"));
    if (!item)
        return nullptr;
    if (auto* logic = qobject_cast<ReentryPlayerBustedOutDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(r);
    return pm->addPopUp(item, true, true);
}

void ReentryPlayerBustedOutDialog::setup(const T_ReentryPlayerBustedOutResponse& r)
{
    // Must come first, because left() calculates from this member. With 3 allowed and 2 used it
    // gives 1, the options label and a visible cancel; with 3 used it gives 0 and a plain OK.
    response = r;
    const int n = left();
    const QString used = QString::number(r.hisUsedReentries), allowed = QString::number(r.numRentriesAllowed);
    if (n > 0) {
        m_buttonLabel = Loc(QStringLiteral("Re-entryOptions"));
        m_entriesMessage = LocArg(QStringLiteral("Re-entry_entriesMessage_1"), { QString::number(n), used, allowed });
    } else {
        m_buttonLabel = Loc(QStringLiteral("OK"));
        m_entriesMessage = LocArg(QStringLiteral("Re-entry_entriesMessage_2"), { used, allowed });
    }
    emit setupChanged();
}

void ReentryPlayerBustedOutDialog::okOrQueryButton_triggeredHandler()
{
    // With no re-entries left the button just closes the notice.
    if (left() > 0) {
        if (ServerConnection* c = NetworkHelper::connection())
            MessageDispatcher::t_reentry_query(c->nio, c->playerID, response.gameTourneyID);
    }
    close();
}

} // namespace felt
