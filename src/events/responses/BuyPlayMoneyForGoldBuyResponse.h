#pragma once

namespace felt {

// The outcome of buying chips with gold; filled by the decoder.
struct BuyPlayMoneyForGoldBuyResponse {
    bool isSuccess = false;
    double goldAvailable = 0; // gold left
    double goldBuyAmount = 0; // gold spent
    double playMoney = 0; // chips bought
};

} // namespace felt
