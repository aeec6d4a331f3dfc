// The splash a start with assets to load shows: the logo and the progress bar
// inside the stage, the bar filled to the share loaded.
#include "ViewHarness.h"

using namespace felt::test;

TEST(Splash, ShowsTheLogoAndTheShareLoadedOnEveryStage)
{
    for (const QSize size : { PHONE_PORTRAIT, PHONE_LANDSCAPE, TABLET_PORTRAIT, TABLET_LANDSCAPE }) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        Scene scene(size);
        QQuickItem* splash = scene.make("Splash { anchors.fill: parent; ratio: 0.5 }");
        ASSERT_TRUE(splash);
        const QImage frame = scene.grab();
        // The bar: the row of its light fill and dark track, across its middle.
        int barRow = -1, fillFrom = -1, fillTo = -1, trackFrom = -1, trackTo = -1;
        for (int y = frame.height() - 1; y >= 0 && barRow < 0; --y) {
            int light = 0;
            for (int x = 0; x < frame.width(); ++x)
                if (qGray(frame.pixel(x, y)) > 150 && qAbs(qRed(frame.pixel(x, y)) - qBlue(frame.pixel(x, y))) < 8)
                    ++light;
            if (light > 10)
                barRow = y;
        }
        ASSERT_GE(barRow, 0) << "no bar fill";
        const QRgb background = frame.pixel(2, 2);
        EXPECT_EQ(QColor(background), QColor(0x26, 0x28, 0x28));
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, barRow);
            if (qGray(p) > 150) {
                fillFrom = fillFrom < 0 ? x : fillFrom;
                fillTo = x;
            }
            if (p != background) {
                trackFrom = trackFrom < 0 ? x : trackFrom;
                trackTo = x;
            }
        }
        const int track = trackTo - trackFrom + 1;
        const int fill = fillTo - fillFrom + 1;
        EXPECT_GT(trackFrom, 0);
        EXPECT_LT(trackTo, frame.width() - 1);
        EXPECT_NEAR(fill, track / 2.0, track * 0.06) << "track " << track << ", fill " << fill;
        // The logo's felt disc is above the bar, in the stage.
        int green = 0;
        for (int y = 0; y < barRow; ++y)
            for (int x = 0; x < frame.width(); x += 2) {
                const QRgb p = frame.pixel(x, y);
                if (qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 10)
                    ++green;
            }
        EXPECT_GT(green, 200) << "no logo";
    }
}
