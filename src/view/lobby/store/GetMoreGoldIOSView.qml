import Felt
import FeltScreens

GoldStoreView {
    objectName: "GetMoreGoldIOS"
    logic: GetMoreGoldIOS {}
}
