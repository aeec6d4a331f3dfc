import QtQuick
import Felt

// The table waits for the other tables before hand-for-hand play.
TournamentNoticeBox {
    caption: Texts.get("WaitingForHandForHand", Texts.revision)
    text: Texts.get("WaitingForHandForHandText", Texts.revision)
}
