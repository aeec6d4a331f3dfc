import Felt

GoldStoreView {
    objectName: "GetMoreGoldAndroid"
    logic: GetMoreGoldAndroid {}
}
