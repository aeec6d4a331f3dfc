#pragma once

#include <optional>

namespace felt {

// Frame-rate meter, fed once per frame by the root container. FPS is the
// rate of the last frame alone; 60 before the first frame is measured.
class FPSUtil {
public:
    static inline double FPS = 60;

    static void onEnterFrame(double secondsSincePreviousFrame)
    {
        s_total = s_total.value_or(0) + secondsSincePreviousFrame;
        s_frames = s_frames.value_or(0) + 1;
        FPS = *s_total > 0 ? *s_frames / *s_total : 0;
        s_total = 0;
        s_frames = 0;
    }

    // Back to the state before the first frame (tests).
    static void reset()
    {
        FPS = 60;
        s_total.reset();
        s_frames.reset();
    }

private:
    static inline std::optional<double> s_total;
    static inline std::optional<double> s_frames;
};

} // namespace felt
