import QtQuick
import Felt
import FeltScreens

// The break countdown.
TournamentNoticeBox {
    property TournamentBreakingMessage widget
    visible: widget ? widget.visible : false
    caption: Texts.get("TournamentOnBreak", Texts.revision)
    text: widget ? widget.message : ""
}
