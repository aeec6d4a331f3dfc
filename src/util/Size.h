#pragma once

namespace felt {

// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    Size() = default;
    Size(double w, double h)
        : width(w)
        , height(h)
    {
    }
};

} // namespace felt
