/*
 * Checks which asset scale, splash image and folders follow from a screen density, which colour
 * belongs to a currency, and how the asset queue reports progress. The loading tests use a
 * temporary directory, pass it to initAssets with a callback and collect the reported ratios. With
 * files present, loading goes on in the Qt event loop, so the test must process events until
 * isLoaded; with none, it has finished when the call returns.
 */
#include "constants/BriselConstants.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using felt::BriselConstants;

TEST(BriselConstantsTest, AssetScaleSplashAndFoldersFollowTheDensity)
{
    struct Case {
        double csf;
        bool desktop;
        double scale;
        const char* splash;
        const char* scaledFolder;
    };
    const Case cases[] = {
        {1.5, false, 1.5, "launch1x", "assetsScaled/v1.5x"},
        {4, false, 3, "launch4x", "assetsScaled/v3x"},
        {3, false, 3, "launch3x", "assetsScaled/v3x"},
        {2.5, false, 2, "launch2x", "assetsScaled/v2x"},
        {1, false, 1, "launch1x", "assetsScaled/v1x"},
        {0.5, false, 0.75, "launch075x", "assetsScaled/v0.75x"},
        {1, true, 4, "launch1x", "assetsScaled/v4x"},
    };
    // Scale and splash are chosen separately. Density 4 is capped at scale 3 but takes launch4x,
    // 1.5 keeps its scale but takes launch1x, 2.5 drops to 2 and 0.5 rises to 0.75. The desktop
    // row gets scale 4 at density 1, while its splash still follows the density.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csf);
        const double n = BriselConstants::loadedAssetScale(c.csf, c.desktop);
        EXPECT_EQ(n, c.scale);
        EXPECT_EQ(BriselConstants::getEmbeddedSplashImage(c.csf), QString::fromLatin1(c.splash));
        const QStringList folders = BriselConstants::assetFolders(n);
        ASSERT_EQ(folders.size(), 3);
        EXPECT_EQ(folders[0], QStringLiteral("assets"));
        EXPECT_EQ(folders[1], QString::fromLatin1(c.scaledFolder));
        EXPECT_EQ(folders[2], QString::fromLatin1(c.scaledFolder).replace("assetsScaled", "assetsScaledUniquely"));
    }
}

TEST(BriselConstantsTest, CurrencyColours)
{
    EXPECT_EQ(BriselConstants::currencyGetColor(0), 0xEEEEEEu);
    EXPECT_EQ(BriselConstants::currencyGetColor(1), 0xFFC400u);
    EXPECT_EQ(BriselConstants::currencyGetColor(2), 0xEEEEEEu);
    EXPECT_EQ(BriselConstants::currencyGetColor(3), 0x2EB463u);
    EXPECT_EQ(BriselConstants::currencyGetColor(4), 0xFF0000u);
    // Unknown ids fall back to the colour that 0 and 2 have.
    EXPECT_EQ(BriselConstants::currencyGetColor(99), 0xEEEEEEu);
    EXPECT_EQ(BriselConstants::currencyGetColor(-1), 0xEEEEEEu);
}

TEST(BriselConstantsTest, AssetQueueLoadsThreeFoldersAndReportsCompletionOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir base(dir.path());
    // The parent folder is made first because QFile creates no directories. The file closes when f
    // goes out of scope, so its byte is written out before loading starts.
    const auto write = [&](const QString& rel) {
        base.mkpath(QFileInfo(base.filePath(rel)).path());
        QFile f(base.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    for (int i = 0; i < 40; ++i)
        write(QStringLiteral("assets/tex%1.png").arg(i));
    write(QStringLiteral("assets/card.png"));
    write(QStringLiteral("assetsScaled/v4x/card.png"));
    write(QStringLiteral("assetsScaledUniquely/v4x/chime.wav"));

    QList<double> reports;
    // Density 1 on a desktop selects scale 4, which is why the scaled files above are in v4x. The
    // callback holds reports by reference, so the list has to exist for as long as reports can
    // arrive.
    felt::AssetManager* a = BriselConstants::initAssets([&](double r) { reports.append(r); }, 1, true, dir.path());
    ASSERT_EQ(a, BriselConstants::assets());
    // Files to load: the splash is up while later turns of the loop load them.
    EXPECT_TRUE(reports.isEmpty());
    QElapsedTimer t;
    t.start();
    // The time limit turns a stalled queue into a failed check instead of an endless loop.
    while (!a->isLoaded() && t.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(a->isLoaded());
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.count(1.0), 1);
    EXPECT_EQ(reports.last(), 1.0);
    EXPECT_GT(reports.size(), 1);
    // Equal neighbours are allowed; the ratio just may not fall.
    for (qsizetype i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i], reports[i - 1]);
    // The scaled folder is queued after "assets", so its copy wins.
    EXPECT_TRUE(a->getTexture("card").toLocalFile().contains("assetsScaled/v4x"));
    // chime exists only under assetsScaledUniquely, so finding it shows that the third folder was
    // loaded. Lookups use the file name without folder or extension.
    EXPECT_FALSE(a->getSound("chime").isEmpty());
    EXPECT_TRUE(a->getTexture("missing").isEmpty());
}

// Nothing to load: done before the call returns, so the start goes straight to
// the root and makes no splash for a frame.
TEST(BriselConstantsTest, AnEmptyAssetQueueReportsCompletionBeforeItReturns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<double> reports;
    felt::AssetManager* a = BriselConstants::initAssets([&](double r) { reports.append(r); }, 2, false, dir.path());
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(reports, QList<double>{ 1.0 });
    // Another turn of the loop gives a late second report the chance to appear.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, QList<double>{ 1.0 });
}
