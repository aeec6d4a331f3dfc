import QtQuick
import Felt

// The loading animations, and sample views that clear their own loading state.
DevView {
    id: view
    screenTag: "TEST_Loading"
    property var samples: []
    Image { id: tableImage; anchors.fill: parent; opacity: 0.15 }
    CircleLoadingAnimation { objectName: "circleLoadingAnimation"; anchors.centerIn: parent; width: 80; height: 80 }
    FormattedButton {
        objectName: "openSampleLoadingViewButton"
        anchors.top: parent.top; anchors.topMargin: 40; anchors.horizontalCenter: parent.horizontalCenter
        text: "Open SampleLoadingView"
        onClicked: {
            var s = sampleComponent.createObject(view)
            view.samples = view.samples.concat([s])
        }
    }
    // The samples stand on this view and close with it.
    devLogic.onClosing: {
        for (var i = 0; i < samples.length; ++i)
            if (samples[i]) samples[i].close()
    }
    Component { id: sampleComponent; SampleLoadingViewView { z: 20 } }
}
