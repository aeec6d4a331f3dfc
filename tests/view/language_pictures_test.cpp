// The chooser's pictures of the language names: one for each language at each
// density the devices have, read from the strip the rows give them.
#include "util/LocalizationHelper.h"
#include "view/helpers/AssetImageProvider.h"
#include "view/localization/LanguageScreen.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QUrl>

#include <cmath>

using namespace felt;

TEST(LanguagePictures, EachLanguageHasTheStripDrawnForTheScreensDensity)
{
    // A density between two drawn ones takes the finer; past the finest, the finest.
    const struct {
        double devicePixelRatio;
        int drawnAt;
    } cases[] = { { 0.75, 1 }, { 1, 1 }, { 1.5, 2 }, { 2, 2 }, { 2.625, 3 }, { 3, 3 }, { 3.5, 4 }, { 4, 4 }, { 6, 4 } };
    const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
    ASSERT_EQ(rows.size(), 15);
    for (const LanguageRow& row : rows)
        for (const auto& c : cases) {
            SCOPED_TRACE(row.image.toStdString() + " at " + std::to_string(c.devicePixelRatio));
            const QUrl url(LanguageScreen::pictureOf(row.image, c.devicePixelRatio));
            ASSERT_EQ(url.scheme(), "image");
            const QString path = AssetImageProvider::pathOf(url.path().mid(1));
            ASSERT_FALSE(path.isEmpty());
            QImageReader reader(path, "png");
            const QSize size = reader.size();
            EXPECT_EQ(size.height(), 32 * c.drawnAt);
            EXPECT_GT(size.width(), 8 * c.drawnAt);
        }
}

TEST(LanguagePictures, ADensityThatIsNoNumberOrNotAboveNothingTakesTheLeastDrawn)
{
    for (const double odd : { 0.0, -2.0, std::nan("") }) {
        const QUrl url(LanguageScreen::pictureOf(QStringLiteral("thai"), odd));
        EXPECT_EQ(QImageReader(AssetImageProvider::pathOf(url.path().mid(1)), "png").size().height(), 32);
    }
    EXPECT_TRUE(LanguageScreen::pictureOf(QStringLiteral("klingon"), 1).isEmpty());
}
