import Felt

GoldStoreView {
    objectName: "GetMoreGoldIOS"
    logic: GetMoreGoldIOS {}
}
