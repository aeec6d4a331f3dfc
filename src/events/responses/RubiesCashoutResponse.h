#pragma once

namespace felt {

// The outcome of a ruby cash-out request; filled by the decoder.
struct RubiesCashoutResponse {
    double available = 0;
    double table = 0;
    double cashoutAmount = 0;
    bool isSuccess = false;
    bool isFailBecause_minCashoutConstraint = false;
    bool isFailBecause_insufficient = false;
};

} // namespace felt
