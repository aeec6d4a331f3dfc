/*
 * Lets the player choose an entrance option and sends a tournament re-entry with it. pop() builds
 * the view, fills its logic through setup() and hands the item to the popup manager. The list, the
 * selected record and its index are kept in step by setup() and listCmp_triggeredHandler(), and
 * the button handler reads the selected record.
 */
#include "view/dialog/tournament/ReentryDialog.h"

#include "Loc.h"
#include "events/responses/T_ReentryQueryResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/dialog/tournament/EntranceOptionRows.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

ReentryDialog::ReentryDialog(QObject* parent)
    : PopupLogic(parent)
{
}

QQuickItem* ReentryDialog::pop(const T_ReentryQueryResponse& r)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("ReentryDialogView"));
    if (!item)
        return nullptr;
    // Filled before addPopUp(), so the dialog has its data when it is handed over.
    if (auto* logic = qobject_cast<ReentryDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(r.gameTypeID, r.gameTourneyID, r.entranceTypesAllowedList, r.tournamentName, r.IP_Port);
    return pm->addPopUp(item, true, true);
}

void ReentryDialog::setup(int gameTypeID, int gameTourneyID,
    const QList<std::shared_ptr<EntranceTypeAllowedModel>>& list, const QString& tournamentName,
    const QString& IP_Port)
{
    m_gameTypeID = gameTypeID;
    m_gameTourneyID = gameTourneyID;
    m_entranceTypesAllowedList = list;
    // Null slots go before the first option is selected, so index 0 is a real record. Options
    // without an entrance record stay in the list.
    m_entranceTypesAllowedList.removeAll(nullptr);
    m_tournamentName = tournamentName;
    m_IP_Port = IP_Port;
    m_selected = m_entranceTypesAllowedList.isEmpty() ? nullptr : m_entranceTypesAllowedList.first();
    m_selectedIndex = m_selected ? 0 : -1;
    m_singleOptionlobbyGridLabel = m_selected && m_selected->entranceTypeModel
        ? m_selected->entranceTypeModel->lobbyGridLabel
        : QString();
    emit setupChanged();
    emit selectionChanged();
}

QVariantList ReentryDialog::listCollection() const { return entranceOptionRows(m_entranceTypesAllowedList); }

void ReentryDialog::listCmp_triggeredHandler(int index)
{
    // The index is a row of listCollection(), which has one row per option in the same order, so
    // it fits this list directly.
    if (index < 0 || index >= m_entranceTypesAllowedList.size())
        return;
    m_selectedIndex = index;
    m_selected = m_entranceTypesAllowedList.at(index);
    emit selectionChanged();
}

void ReentryDialog::reentryButton_clickHandler()
{
    // An option without its entrance record cannot be named to the server: as if none were chosen.
    if (!m_selected || !m_selected->entranceTypeModel) {
        // Both alerts return without closing, so the player can pick another option.
        UIHelper::alert(Loc(QStringLiteral("SelectRegType")), Loc(QStringLiteral("Error")));
        return;
    }
    if (!m_selected->isOptionAllowedForPlayer) {
        UIHelper::alert(Loc(QStringLiteral("DoNotHaveRegType")), Loc(QStringLiteral("Error")));
        return;
    }
    const EntranceTypeModel& m = *m_selected->entranceTypeModel;
    // The server identifies the option by type id and row id together. The dialog closes without
    // waiting for an answer.
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::t_reentry(c->nio, c->playerID, m_gameTourneyID, m.entranceTypeID, m.entranceTypeRowID);
    close();
}

} // namespace felt
