#pragma once

namespace felt {

// The blind the server last asked the hero to post.
struct BlindOptions {
    double amount = 0;
    bool postSB = false;
    bool postBB = false;
    bool postNewBB = false;
    bool postMissedSB = false;
    bool postMissedBB = false;
    bool postMissedSBandBB = false;
    bool ante = false;
    double anteAmount = 0;
};

} // namespace felt
