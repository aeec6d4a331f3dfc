import QtQuick
import Felt
import FeltScreens

// The host names a new agent; OK or Enter sends the name as typed.
DialogOKCancel {
    id: dialog
    objectName: "PRAgentsAddDialog"
    width: 260
    height: 220
    property PRAgentsAddDialog logic: PRAgentsAddDialog {}
    title: Texts.get("AddAgent", Texts.revision)
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: Texts.get("Cancel", Texts.revision)
    function ok() { logic.ok(agentNameInput) }
    function cancel() { logic.cancel() }
    function close(dispose) { logic.cancel() }
    initialFocus: agentNameInput
    FormattedTextInput {
        id: agentNameInput
        objectName: "agentNameInput"
        width: parent.width
        prompt: Texts.get("AgentName", Texts.revision)
        maximumLength: 64
        onEnter: dialog.ok()
    }
}
