// The chooser's pictures of the language names: one for each language at each
// density the devices have, read from the strip the rows give them.
#include "util/LocalizationHelper.h"
#include "view/helpers/AssetImageProvider.h"
#include "view/helpers/RawPicture.h"
#include "view/localization/LanguageScreen.h"

#include <gtest/gtest.h>

#include <QBuffer>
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
            QSize size;
            const QImage picture = AssetImageProvider::read(path, {}, &size);
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(size.height(), 32 * c.drawnAt);
            EXPECT_GT(size.width(), 8 * c.drawnAt);
            // Light ink on clear: some of the strip is drawn, its corner is not.
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        }
}

TEST(LanguagePictures, ADensityThatIsNoNumberOrNotAboveNothingTakesTheLeastDrawn)
{
    for (const double odd : { 0.0, -2.0, std::nan("") }) {
        const QUrl url(LanguageScreen::pictureOf(QStringLiteral("thai"), odd));
        QSize size;
        AssetImageProvider::read(AssetImageProvider::pathOf(url.path().mid(1)), {}, &size);
        EXPECT_EQ(size.height(), 32);
    }
    EXPECT_TRUE(LanguageScreen::pictureOf(QStringLiteral("klingon"), 1).isEmpty());
}

namespace {

QByteArray stored(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(RawPicture::write(image, &buffer));
    return bytes;
}

QImage readBack(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return RawPicture::read(&buffer);
}

} // namespace

TEST(LanguagePictures, AStoredPictureReadsBackPixelForPixel)
{
    QImage drawn(5, 3, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    drawn.setPixel(4, 2, qPremultiply(qRgba(0xEE, 0xEE, 0xEE, 0x80)));
    drawn.setPixel(0, 1, qRgba(0xEE, 0xEE, 0xEE, 0xFF));
    const QByteArray bytes = stored(drawn);
    // The header, then four bytes a pixel in red, green, blue, alpha order.
    ASSERT_EQ(bytes.size(), 8 + 4 + 5 * 3 * 4);
    EXPECT_EQ(bytes.left(12), QByteArray("FELTRGBA\x05\x00\x03\x00", 12));
    EXPECT_EQ(bytes.mid(12 + (1 * 5 + 0) * 4, 4), QByteArray("\xEE\xEE\xEE\xFF", 4));
    const QImage back = readBack(bytes);
    ASSERT_EQ(back.size(), QSize(5, 3));
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

TEST(LanguagePictures, BytesThatAreNotExactlyOnePictureReadAsNone)
{
    QImage drawn(2, 2, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(qRgba(0xEE, 0xEE, 0xEE, 0xFF));
    const QByteArray good = stored(drawn);
    QByteArray otherMagic = good;
    otherMagic[0] = 'X';
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "nothing", QByteArray() },
        { "a header cut short", good.left(10) },
        { "another format's mark", otherMagic },
        { "rows cut short", good.left(good.size() - 1) },
        { "bytes past the last row", good + QByteArray(1, 0) },
        { "no width", QByteArray("FELTRGBA\x00\x00\x01\x00", 12) + QByteArray(4, 0) },
        { "a side past the largest", QByteArray("FELTRGBA\x01\x20\x01\x00", 12) },
        { "a PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(readBack(c.bytes).isNull()) << c.what;
    EXPECT_FALSE(readBack(good).isNull());
    // Nothing to store is refused, not written as a picture of no size.
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(RawPicture::write(QImage(), &buffer));
}
