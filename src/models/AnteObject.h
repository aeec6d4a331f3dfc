#pragma once

namespace felt {

// One seat's entry of an ante collection.
struct AnteObject {
    int seatID = 0;
    double money = 0; // the seat's stack after the ante
    double anteAmount = 0;

    AnteObject() = default;
    AnteObject(int seat, double moneyAfter, double ante)
        : seatID(seat)
        , money(moneyAfter)
        , anteAmount(ante)
    {
    }
};

} // namespace felt
