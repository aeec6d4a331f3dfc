/*
 * Reads the table defaults from one logged-in server and writes them to all of them. The
 * constructor registers for the reply, creationComplete sends the query, and the reply fills the
 * five flags.
 */
#include "view/dialog/TableBlindSettingsDialog.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/TableBlindSettingsReplyResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"

namespace felt {

TableBlindSettingsDialog::TableBlindSettingsDialog(QObject* parent)
    : PopupLogic(parent)
{
    LobbyEventDispatcher::addListener(this);
    bindTyped<std::shared_ptr<TableBlindSettingsReplyResponse>>(
        LobbyEventDispatcher::TABLE_BLIND_SETTINGS_REPLY, [this](const auto& r) {
            if (!r)
                return;
            isAutoPostBlinds = r->isAutoPostBlinds;
            isWaitForBB = r->isWaitForBB;
            isMuckLosingHand = r->isMuckLosingHand;
            isShowWinningHand = r->isShowWinningHand;
            isAutoTopOff = r->isAutoTopOff;
            // This ends isWaiting, so a later refusal no longer closes the dialog. The signal
            // follows all the assignments, so bindings read one consistent set.
            m_loaded = true;
            emit changed();
        });
}

TableBlindSettingsDialog::~TableBlindSettingsDialog() { LobbyEventDispatcher::removeListener(this); }

void TableBlindSettingsDialog::creationComplete()
{
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::getTableBlindSettings(c->nio, c->playerID);
}

void TableBlindSettingsDialog::ok(bool autoPostBlinds, bool waitForBB, bool muckLosingHand, bool showWinningHand,
                                  bool autoTopOff)
{
    // The arguments are sent, not the member flags, which keep their values here. With no
    // logged-in connection the loop sends nothing.
    for (ServerConnection* c : ServerConnectionManager::getLoggedInConnections())
        MessageDispatcher::updateTableBlindGlobalSettings(c->nio, c->playerID, autoPostBlinds, waitForBB,
                                                          muckLosingHand, showWinningHand, autoTopOff);
}

} // namespace felt
