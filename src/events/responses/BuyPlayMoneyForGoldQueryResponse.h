#pragma once

namespace felt {

// The player's gold and the rate of chips for gold; filled by the decoder.
struct BuyPlayMoneyForGoldQueryResponse {
    double goldAvailable = 0;
    double playMoney = 0; // playMoney chips ...
    double gold = 0; // ... for this much gold
};

} // namespace felt
