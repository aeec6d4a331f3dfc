import QtQuick
import Felt

// The table waits until the tournament's tables are balanced again.
TournamentNoticeBox {
    caption: Texts.get("WaitingForRebalance", Texts.revision)
    text: Texts.get("WaitingForRebalanceText", Texts.revision)
}
