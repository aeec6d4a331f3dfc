// The chooser's own font lives as long as some chooser does.
#include "view/localization/LanguageScreen.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <memory>

using namespace felt;

namespace {

// The row is found by its language name, not its place, so a new order of rows changes nothing
// here; with no Chinese row the result is empty.
QString chineseRowFamily(const LanguageScreen& screen)
{
    for (const QVariant& v : screen.languages())
        if (v.toMap().value(QStringLiteral("language")) == QLatin1String("Chinese"))
            return v.toMap().value(QStringLiteral("fontFamily")).toString();
    return {};
}

} // namespace

TEST(LanguageScreenFont, StaysWhileAnotherChooserIsOpenAndGoesWithTheLast)
{
    auto first = std::make_unique<LanguageScreen>();
    const QString family = chineseRowFamily(*first);
    // Stops the test at once, since the checks on the family coming and going mean something only
    // for a font the chooser adds itself.
    ASSERT_NE(family, QStringLiteral("Noto Sans CJK SC")) << "the Chinese row should use the cut-out";
    ASSERT_TRUE(QFontDatabase::families().contains(family));
    // Made before the first is dropped, so there is no moment without a chooser.
    auto second = std::make_unique<LanguageScreen>();
    first.reset();
    EXPECT_TRUE(QFontDatabase::families().contains(family));
    EXPECT_EQ(chineseRowFamily(*second), family);
    second.reset();
    EXPECT_FALSE(QFontDatabase::families().contains(family));
    // A chooser opened again later brings it back.
    LanguageScreen again;
    EXPECT_EQ(chineseRowFamily(again), family);
    EXPECT_TRUE(QFontDatabase::families().contains(family));
}
