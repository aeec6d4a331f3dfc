import QtQuick
import Felt
import FeltScreens

// The circular avatar: background, the player's picture clipped to a circle
// inset 2 points, and the frame on top. Null, empty or a disallowed address
// shows the default avatar; a picture that fails to load shows nothing.
Item {
    id: avatar
    implicitWidth: 64
    implicitHeight: 64
    property var source: null
    readonly property bool showsDefault: !(typeof source === "string" && AvatarPolicy.isLoadable(source)) && !(source && typeof source === "object")
    readonly property url pictureSource: showsDefault ? Theme.asset("defaultAvatar") : source
    readonly property bool pictureReady: picture.isImageLoaded(picture.loaded)

    function setAvatar(value) { source = value }

    Image {
        id: seatPanel_avatar_Background
        anchors.fill: parent
        source: Theme.asset("seatPanel_avatar_Background")
        sourceSize: Qt.size(width, height)
    }
    Canvas {
        id: picture
        anchors.fill: parent
        property url loaded: ""
        readonly property url wanted: avatar.pictureSource
        onWantedChanged: {
            if (loaded.toString() !== "") unloadImage(loaded)
            loaded = wanted
            if (wanted.toString() !== "") loadImage(wanted)
            requestPaint()
        }
        Component.onCompleted: { loaded = wanted; if (wanted.toString() !== "") loadImage(wanted) }
        onImageLoaded: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (!isImageLoaded(loaded)) return
            var r = (width - 4) / 2
            ctx.save()
            ctx.beginPath()
            ctx.arc(r + 2, r + 2, r, 0, Math.PI * 2)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(loaded, 2, 2, r * 2, r * 2)
            ctx.restore()
        }
    }
    Image {
        id: seatPanel_avatar_Chrome
        anchors.fill: parent
        source: Theme.asset("seatPanel_avatar_Chrome")
        sourceSize: Qt.size(width, height)
    }
}
