/*
 * Holds the look of the client: currency colours, the choice of image sizes for a screen's scale,
 * the loading of the assets and the shared button styles. The scale picks the folders, and
 * initAssets queues and loads them into the one AssetManager kept in s_assets.
 */
#include "constants/BriselConstants.h"

#include <QDir>

#include "constants/GameConstants.h"

namespace felt {

namespace {
constexpr int kChips = GameConstants::CHIPS;
constexpr int kGold = GameConstants::GOLD;
constexpr int kTMoney = GameConstants::T_MONEY;
constexpr int kEmeralds = GameConstants::EMERALDS;
constexpr int kRubies = GameConstants::RUBIES;
} // namespace

quint32 BriselConstants::currencyGetColor(int currencyId)
{
    switch (currencyId) {
    case kChips:
    case kTMoney:
        return DEFAULT_TEXT_COLOR;
    case kGold:
        return THEME_YELLOW;
    case kEmeralds:
        return GREEN;
    case kRubies:
        return 0xFF0000;
    default:
        return DEFAULT_TEXT_COLOR;
    }
}

// Rounds down to a step that has assets: 2.6 gives 2 and 1.75 gives 1.5. Anything from 3 up gives
// 3, and anything below 1 gives 0.75.
double BriselConstants::getAssetScaleFactor(double csf)
{
    if (csf >= 4)
        return 3;
    if (csf >= 3)
        return 3;
    if (csf >= 2)
        return 2;
    if (csf >= 1.5)
        return 1.5;
    if (csf >= 1)
        return 1;
    return 0.75;
}

// The steps differ from the asset steps: there is a 4x image, but none for 1.5, so 1.75 takes
// launch1x.
QString BriselConstants::getEmbeddedSplashImage(double csf)
{
    if (csf >= 4)
        return QStringLiteral("launch4x");
    if (csf >= 3)
        return QStringLiteral("launch3x");
    if (csf >= 2)
        return QStringLiteral("launch2x");
    if (csf >= 1)
        return QStringLiteral("launch1x");
    return QStringLiteral("launch075x");
}

QStringList BriselConstants::assetFolders(double scale)
{
    // The shortest form of the number names the folder: 2 gives "v2x" and 1.5 gives "v1.5x",
    // without trailing zeros.
    const QString n = QString::number(scale, 'g', 6);
    return {QStringLiteral("assets"), QStringLiteral("assetsScaled/v%1x").arg(n),
        QStringLiteral("assetsScaledUniquely/v%1x").arg(n)};
}

double BriselConstants::loadedAssetScale(double csf, bool isDesktop)
{
    // Desktop ignores the screen's scale and takes the 4x folders, a step getAssetScaleFactor
    // never returns.
    return isDesktop ? 4 : getAssetScaleFactor(csf);
}

AssetManager* BriselConstants::initAssets(std::function<void(double)> progress, double csf, bool isDesktop,
    const QString& baseDir, bool verbose)
{
    const double n = loadedAssetScale(csf, isDesktop);
    // s_assets owns the manager, so callers must not delete the returned pointer. A second call
    // destroys the previous manager, and pointers to it kept from an earlier call are then
    // invalid.
    delete s_assets;
    s_assets = new AssetManager(verbose);
    const QDir base(baseDir);
    for (const QString& folder : assetFolders(n))
        s_assets->enqueue(base.filePath(folder));
    // Loading comes after all three folders are queued. The callback is moved away here and must
    // not be used afterwards.
    s_assets->loadQueue(std::move(progress));
    return s_assets;
}

namespace {
// Bet panel buttons draw a texture for each state and differ just in label colour and font size.
ButtonStyle betPanel(quint32 label, int size)
{
    ButtonStyle s;
    s.textureUp = QStringLiteral("betPanelButton_UP");
    s.textureHover = QStringLiteral("betPanelButton_HOVER");
    s.textureDisabled = QStringLiteral("betPanelButton_DISABLED");
    s.textureDown = QStringLiteral("betPanelButton_DOWN");
    s.fontSize = size;
    s.labelColor = label;
    s.paddingTop = s.paddingBottom = 4;
    s.paddingLeft = s.paddingRight = 6;
    return s;
}

// Flat buttons use a fill colour per state instead of textures, with the same padding on all four
// sides.
ButtonStyle solid(quint32 up, quint32 hover, quint32 disabled, quint32 down, int size, bool bold, quint32 label,
    int padding)
{
    ButtonStyle s;
    s.fillUp = up;
    s.fillHover = hover;
    s.fillDisabled = disabled;
    s.fillDown = down;
    s.fontSize = size;
    s.bold = bold;
    s.labelColor = label;
    s.paddingTop = s.paddingBottom = s.paddingLeft = s.paddingRight = padding;
    return s;
}
} // namespace

const ButtonStyle& BriselConstants::betPanelButtonStyles()
{
    // Built at the first call and then shared; callers get a reference to the same const style, as
    // with the other style getters below.
    static const ButtonStyle s = betPanel(0xFFFFFF, 16);
    return s;
}

const ButtonStyle& BriselConstants::betPanelButtonStyles_BetRaise()
{
    static const ButtonStyle s = betPanel(0xFFC400, 16);
    return s;
}

const ButtonStyle& BriselConstants::betPanelButtonStyles_BetRaise12point()
{
    static const ButtonStyle s = betPanel(0xFFC400, 12);
    return s;
}

const ButtonStyle& BriselConstants::potButtonStyles()
{
    static const ButtonStyle s = solid(0x333333, 0x666666, 0x111111, 0x555555, 14, true, 0xFFC400, 2);
    return s;
}

const ButtonStyle& BriselConstants::plusMinusButtonStyles()
{
    // The lambda lets the left padding be changed after solid() has set all four sides to 0, while
    // the stored style stays const.
    static const ButtonStyle s = [] {
        ButtonStyle b = solid(0x333333, 0x666666, 0x111111, 0x555555, 24, true, 0xFFC400, 0);
        b.paddingLeft = 8; // the theme's own left padding
        return b;
    }();
    return s;
}

const ButtonStyle& BriselConstants::timeButtonStyles()
{
    static const ButtonStyle s = solid(0x172C3D, 0x35658C, 0x222222, 0x294F6D, 11, false, 0xFFFFFF, 2);
    return s;
}

} // namespace felt
