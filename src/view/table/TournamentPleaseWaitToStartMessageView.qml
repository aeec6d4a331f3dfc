import QtQuick
import Felt
import FeltScreens

// The countdown to the tournament's start.
TournamentNoticeBox {
    property TournamentPleaseWaitToStartMessage widget
    visible: widget ? widget.visible : false
    caption: Texts.get("PleaseWaitForStart", Texts.revision)
    text: widget ? widget.message : ""
}
