import QtQuick
import Felt

// Sample content under a loading view that clears itself 10 seconds after creation.
DevView {
    id: view
    screenTag: "SampleLoadingView"
    color: "#20242C"
    Column {
        id: contentLayoutGroup
        objectName: "contentLayoutGroup"
        anchors.centerIn: parent
        spacing: 8
        LabelHelper { text: "Sample content"; size: 18; color: "#EEEEEE" }
        LabelHelper { text: "SampleLoadingView"; size: 13; color: "#9AA0A6" }
    }
    LoadingUI {
        id: loadingUI
        objectName: "loadingUI"
        anchors.fill: parent
    }
    // The step ends with the view, so a closed sample leaves none behind.
    Component.onCompleted: devLogic.schedule(10, function() { loadingUI.visible = false })
}
