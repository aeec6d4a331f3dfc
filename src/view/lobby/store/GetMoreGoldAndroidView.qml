import Felt
import FeltScreens

GoldStoreView {
    objectName: "GetMoreGoldAndroid"
    logic: GetMoreGoldAndroid {}
}
