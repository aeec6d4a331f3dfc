/*
 * Fills a tournament summary from a server reply and tells the server once when the dialog is done
 * with it. setup() binds the broadcasts, creationComplete() asks for the summary, and onSummary()
 * turns the reply into texts, clocks and visibility flags. Closing by the player, a removal, a
 * lost game server, a shutdown and destruction all check the same flag, so the notice is attempted
 * a single time.
 */
#include "view/lobby/mtt/MTTLongPressDialog.h"

#include "constants/GameConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/responses/T_Lobby_ViewMTTGridBuddyResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"
#include "view/dialog/LobbyPopups.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

MTTLongPressDialog::MTTLongPressDialog(QObject* parent)
    : TourneyDialogBase(parent)
{
}

MTTLongPressDialog::~MTTLongPressDialog()
{
    // Covers a dialog destroyed without either close path having run.
    if (!m_closeNoticeSent)
        sendCloseNotice(false);
}

void MTTLongPressDialog::setup(int tournamentTypeID, int tournamentID, int roomTypeID, int roomID, int gameTypeID,
    int tournamentState, const QString& tournamentName, const QString& IP_Port, const QString& entranceTypesString,
    bool isHost)
{
    TourneyDialogBase::setup(tournamentTypeID, tournamentID, roomTypeID, roomID, gameTypeID, tournamentState,
        tournamentName, IP_Port, entranceTypesString, isHost);
    // Follows the base setup, which is handed the ids that are read here.
    setRegisterUnregisterSitnGoState(m_gameTypeID, m_tournamentID);
    bindTyped<std::shared_ptr<T_Lobby_ViewMTTGridBuddyResponse>>(LobbyEventDispatcher::T_LOBBY_VIEW_MTT_GRIDBUDDY,
        [this](const std::shared_ptr<T_Lobby_ViewMTTGridBuddyResponse>& r) {
            if (r)
                onSummary(*r);
        });
    bindTyped<qint32>(LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_REMOVAL, [this](qint32 id) {
        // The broadcast names one tournament, and removals of others leave this dialog open.
        if (id == m_tournamentID)
            closeSilently();
    });
    bindTyped<QString>(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER,
        [this](const QString&) { closeSilently(); });
    listen(LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_REMOVAL);
}

void MTTLongPressDialog::creationComplete()
{
    // Without a connection no summary is requested, and the fields keep their defaults.
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::t_lobby_viewMTTGridBuddy(c->nio, c->playerID, m_tournamentID);
}

void MTTLongPressDialog::onSummary(const T_Lobby_ViewMTTGridBuddyResponse& r)
{
    enrolled = r.enrolled;
    entries = r.entries;
    registationOpensDateTime = r.registationOpensDateTime;
    startDateTime = r.startDateTime;
    const int s = r.tournamentState;
    // The state picks what shows. REGISTERING gives the start text and start clock only, ANNOUNCED
    // adds the opening text and its clock, and COMPLETED or CANCELED hides all of these.
    const bool finished = s == GameConstants::COMPLETED || s == GameConstants::CANCELED;
    isVisible_tournamentStartsString = !finished;
    isVisible_registrationOpensWidget = s == GameConstants::ANNOUNCED;
    isVisible_tournamentStartsWidget = s == GameConstants::ANNOUNCED || s == GameConstants::REGISTERING;
    isVisible_runningWidget = GameConstants::isRUNNINGTournamentState(s);
    if (!finished)
        tournamentStartsString = Utils::getLocaleDateString(startDateTime);
    if (isVisible_registrationOpensWidget) {
        registrationOpensString = Utils::getLocaleDateString(registationOpensDateTime);
        m_registrationOpens.setup(registationOpensDateTime);
    }
    // A clock is set up only when its flag is on, so a hidden one keeps whatever start it had
    // before.
    if (isVisible_tournamentStartsWidget)
        m_tournamentStarts.setup(startDateTime);
    if (isVisible_runningWidget)
        m_running.setup(startDateTime, QString(), true);
    // One signal serves all summary properties, so it comes after the last of them is written.
    emit summaryChanged();
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void MTTLongPressDialog::sendCloseNotice(bool guarded)
{
    // Set before the connection is looked up, so a notice that finds no connection still counts as
    // sent and is not tried again.
    m_closeNoticeSent = true;
    ServerConnection* c = guarded ? NetworkHelper::connection() : ServerConnectionManager::getAnyConnection();
    if (c)
        MessageDispatcher::t_lobby_closeMTTGridBuddy(c->nio, c->playerID, m_tournamentID);
}

void MTTLongPressDialog::close()
{
    if (!m_closeNoticeSent)
        sendCloseNotice(true);
    removeView();
}

void MTTLongPressDialog::closeSilently()
{
    if (!m_closeNoticeSent)
        sendCloseNotice(false);
    removeView();
}

void MTTLongPressDialog::sendShutdown(ServerConnection* c)
{
    // The shutdown request goes out first, then the close notice. The flag set by that notice
    // keeps a later close() from sending a second one.
    LobbyPopups::privateRoom_shutdown_MTT(c, m_roomTypeID, m_roomID, m_tournamentID);
    if (!m_closeNoticeSent)
        sendCloseNotice(false);
}

} // namespace felt
