#pragma once

namespace felt {

// The moves the server last offered the hero.
struct MoveOptions {
    bool canCall = false;
    bool canCheck = false;
    bool canBet = false;
    bool canRaise = false;
    double callAmount = 0;
    double betMin = 0;
    double betMax = 0;
    double raiseMin = 0;
    double raiseMax = 0;
    int timeOutSeconds = 0;
    int hurryUp = 0;
    bool isShowNLControls = false;
    double timeBankTimeSecs = 0;
};

} // namespace felt
