#pragma once

namespace felt {

// The rubies that may be cashed out; filled by the decoder.
struct RubiesCashoutQueryResponse {
    double availableRubies = 0;
    double tableRubies = 0;
    double minCashoutConstraint = 0; // smallest amount allowed
};

} // namespace felt
