#pragma once

namespace felt {

// The premove choices recorded for one seat.
struct PremoveOptions {
    bool checkFold = false;
    bool check = false;
    bool callX = false;
    bool callAny = false;
    bool callAnyCheck = false;
    double callAmount = 0;

    void reset()
    {
        checkFold = check = callX = callAny = callAnyCheck = false;
        callAmount = 0;
    }
};

} // namespace felt
