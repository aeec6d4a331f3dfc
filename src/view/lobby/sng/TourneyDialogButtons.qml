import QtQuick
import Felt
import FeltScreens

// The registration controls of a tournament detail dialog (at most one shows) and
// the way into its lobby.
Row {
    id: buttons
    property TourneyDialogBase logic
    property var tr
    spacing: 8
    FormattedButton { objectName: "registerButton"; visible: buttons.logic.registerButtonVisibility; text: buttons.tr("Register"); onClicked: buttons.logic.registerClicked() }
    FormattedButton { objectName: "unregisterButton"; visible: buttons.logic.unregisterButtonVisibility; text: buttons.tr("Unregister"); onClicked: buttons.logic.unregisterClicked() }
    FormattedButton { objectName: "registerUnregisterButton"; visible: buttons.logic.registerUnregisterButtonVisibility; text: buttons.tr("RegisterUnregister"); onClicked: buttons.logic.registerUnregisterClicked() }
    FormattedButton { objectName: "reentryButton"; visible: buttons.logic.reentryButtonVisibility; text: buttons.tr("ReEntry"); onClicked: buttons.logic.reentryClicked() }
    FormattedButton { objectName: "tournamentLobbyButton"; primary: false; text: buttons.tr("TournamentLobby"); onClicked: buttons.logic.sitnGoTournamentLobbyButton_clickHandler() }
}
