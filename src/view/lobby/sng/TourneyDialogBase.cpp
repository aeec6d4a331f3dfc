/*
 * Holds the tournament row a dialog was opened with and turns the player's clicks into requests on
 * it. setup() copies the row and derives its display texts, then listen() subscribes to
 * registration, room and logout events. The registration events and the logout lead to
 * setRegisterUnregisterSitnGoState(), which recomputes the one control behind the buttons. The
 * click handlers change no button themselves; they send and leave the rest to the events. setup()
 * has to run before listen(), because the listeners are keyed by the IDs it stores.
 */
#include "view/lobby/sng/TourneyDialogBase.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/responses/PushT_TournamentStateChangeResponse.h"
#include "events/responses/T_ReconnectTourneyResponse.h"
#include "events/responses/T_RegisterUnregisterResponse.h"
#include "view/lobby/RegistrationControlEvents.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/dialog/tournament/SelectRegisterUnregisterDialog.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/lobby/LobbyScreen.h"

#include <QPointer>

namespace felt {

TourneyDialogBase::TourneyDialogBase(QObject* parent)
    : PopupLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

TourneyDialogBase::~TourneyDialogBase()
{
    // Undoes the registrations made in listen(): the two keyed listeners go by the handle they
    // were given, the connection listener by this object's address.
    LobbyEventDispatcher::removeGameSpecificListener(m_gameSpecificListener);
    LobbyEventDispatcher::removeRoomSpecificListener(m_roomSpecificListener);
    ConnectionEventDispatcher::removeListener(this);
}

void TourneyDialogBase::setup(int tournamentTypeID, int tournamentID, int roomTypeID, int roomID, int gameTypeID,
    int tournamentState, const QString& tournamentName, const QString& IP_Port, const QString& entranceTypesString,
    bool isHost)
{
    m_tournamentTypeID = tournamentTypeID;
    m_tournamentID = tournamentID;
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_gameTypeID = gameTypeID;
    m_tournamentState = tournamentState;
    m_tournamentName = tournamentName;
    m_IP_Port = IP_Port;
    m_entranceTypesString = entranceTypesString;
    m_isHost = isHost;
    // The texts are derived before setupChanged goes out, so a binding that re-reads on the signal
    // finds the row and its texts in step.
    m_tournamentTypeString = GameConstants::getTournamentTypeStringLowerCase(tournamentTypeID);
    m_gameTypeString = GameConstants::getGameStructureString_usingGameTypeID(gameTypeID);
    m_tournamentStateString = GameConstants::getTournamentStateString3(tournamentState);
    emit setupChanged();
}

void TourneyDialogBase::listen(const QString& removalEvent)
{
    bindRegistrationControlEvents(*this, [this](int g, int t) { setRegisterUnregisterSitnGoState(g, t); });
    // A logout names no tournament, so the dialog's own IDs stand in for the ones a registration
    // event brings.
    bindSimple(ConnectionEventDispatcher::LOGGED_OUT,
        [this] { setRegisterUnregisterSitnGoState(m_gameTypeID, m_tournamentID); });
    Q_UNUSED(removalEvent);
    m_gameSpecificListener = LobbyEventDispatcher::addGameSpecificListener(this, m_gameTypeID, m_tournamentID, -1);
    m_roomSpecificListener = LobbyEventDispatcher::addRoomSpecificListener(this, m_roomTypeID, m_roomID);
    ConnectionEventDispatcher::addListener(this);
}

void TourneyDialogBase::setRegisterUnregisterSitnGoState(int gameTypeID, int tournamentID)
{
    // The room is the dialog's own; only the game type and the tournament come from the caller. An
    // unchanged result emits nothing, so repeated events do not make the view re-evaluate its
    // buttons.
    const auto c = LobbyListRules::registrationControlFor(m_roomTypeID, m_roomID, gameTypeID, tournamentID,
        allowsReentry());
    if (c == m_control)
        return;
    m_control = c;
    emit buttonsChanged();
}

void TourneyDialogBase::registerClicked()
{
    // Without a logged-in connection the click sends nothing. The button keeps its state until an
    // event brings a new control.
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::t_register_query(c->nio, c->playerID, m_tournamentID);
}

void TourneyDialogBase::unregisterClicked()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::t_unregister_query(c->nio, c->playerID, m_tournamentID);
}

void TourneyDialogBase::reentryClicked()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::t_reentry_query(c->nio, c->playerID, m_tournamentID);
}

void TourneyDialogBase::registerUnregisterClicked()
{
    SelectRegisterUnregisterDialog::pop(m_gameTypeID, m_tournamentID, m_IP_Port);
}

void TourneyDialogBase::sitnGoTournamentLobbyButton_clickHandler()
{
    LobbyTourneyGridRowModel row;
    row.roomTypeID = m_roomTypeID;
    row.roomID = m_roomID;
    row.tournamentID = m_tournamentID;
    row.gameTypeID = m_gameTypeID;
    row.tournamentTypeID = m_tournamentTypeID;
    // The state the dialog was opened with, whatever pushes came since.
    row.tournamentState = m_tournamentState;
    row.IP_Port = m_IP_Port;
    row.tournamentName = m_tournamentName;
    LobbyScreen::viewTournament(row);
}

void TourneyDialogBase::deleteGame()
{
    // The answer comes through a callback that may run after the dialog is gone. The guarded
    // pointer turns null with the object, and the answer is then dropped.
    QPointer<TourneyDialogBase> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("ConfirmShutdownAndDeleteTourney")), Loc(QStringLiteral("DeleteGame")),
        [self](bool yes) {
            if (self)
                self->confirmDelete(yes);
        });
}

void TourneyDialogBase::confirmDelete(bool yes)
{
    if (!yes)
        return;
    // The connection is looked up only now, since it may have been lost or replaced while the
    // question was open. If there is none, the dialog stays.
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c || !c->isConnected)
        return;
    sendShutdown(c);
    // The view goes right after the send, without waiting for the server's answer.
    removeView();
}

} // namespace felt
