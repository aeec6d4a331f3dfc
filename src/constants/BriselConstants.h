#pragma once

#include "platform/AssetManager.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace felt {

// One button skin set: either four textures (nine-sliced) or four solid fills,
// with the label style for the normal and the disabled looks.
struct ButtonStyle {
    QString textureUp, textureHover, textureDisabled, textureDown; // empty for solid skins
    quint32 fillUp = 0, fillHover = 0, fillDisabled = 0, fillDown = 0;
    int fontSize = 12;
    bool bold = false;
    quint32 labelColor = 0xFFFFFF;
    quint32 disabledLabelColor = 0x777777;
    int paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
    bool isTextured() const { return !textureUp.isEmpty(); }
};

// Colours, currency colours, asset folders and scale factors, splash image
// choice and button skins of the theme.
class BriselConstants {
public:
    static constexpr quint32 SPLASH_BACKGROUND_COLOR = 0x262828;
    static inline quint32 DEFAULT_TEXT_COLOR = 0xEEEEEE;
    static inline quint32 THEME_YELLOW = 0xFFC400;
    static inline quint32 RED = 0xD50000;
    static inline quint32 GREEN = 0x2EB463;
    static inline quint32 BLUE = 0x2419B2;
    static inline quint32 PINK = 0xE10060;
    static inline quint32 THEME_BACKGROUND_COLOR = 0x20222A;
    static constexpr quint32 THEME_COLOR_DARKER = 0x13141A;
    static constexpr quint32 THEME_COLOR_LIGHTER = 0x404453;
    static constexpr quint32 THEME_COLOR_LIGHTER2 = 0x263237;

    static constexpr quint32 COLOR_UI_LIGHT = 0xEEEEEE;
    static constexpr quint32 COLOR_UI_EXTRA_LIGHT = 0xFFFFFF;
    static constexpr quint32 COLOR_UI_LIGHT_DISABLED = 0x666666;
    static constexpr quint32 COLOR_UI_DARK = 0x333333;
    static constexpr quint32 COLOR_ACCENT = 0xFFC400;
    static constexpr quint32 COLOR_ACCENT_DARK_50 = 0x7F5500;
    static constexpr quint32 COLOR_BACKGROUND_DARK = 0x20222A;
    static constexpr double ALPHA_MODAL_OVERLAY = 0.8;
    // The pop-up overlay actually drawn behind dialogs and alerts.
    static constexpr double POPUP_OVERLAY_OPACITY = 0.6;

    // Splash geometry, written once by the bootstrap.
    static inline std::optional<double> splashX, splashY, splashWidth, splashHeight;
    static inline std::optional<double> progressBarX, progressBarY;

    static quint32 currencyGetColor(int currencyId);
    static double getAssetScaleFactor(double contentScaleFactor);
    static double getAssetScaleFactorForAssetManager(double contentScaleFactor)
    {
        return getAssetScaleFactor(contentScaleFactor);
    }
    // Name of the embedded splash image for the density.
    static QString getEmbeddedSplashImage(double contentScaleFactor);
    // The three asset folders (below the install directory) for an asset scale.
    static QStringList assetFolders(double assetScale);

    // The asset scale actually loaded: 4 on a desktop system.
    static double loadedAssetScale(double contentScaleFactor, bool isDesktop);

    // Creates the asset manager, queues the three folders below baseDir and
    // starts loading; progress receives the loaded ratio (exactly 1 at the end).
    static AssetManager* initAssets(std::function<void(double)> progress, double contentScaleFactor,
        bool isDesktop, const QString& baseDir, bool verbose = false);
    static AssetManager* assets() { return s_assets; }

    static const ButtonStyle& betPanelButtonStyles();
    static const ButtonStyle& betPanelButtonStyles_BetRaise();
    static const ButtonStyle& betPanelButtonStyles_BetRaise12point();
    static const ButtonStyle& potButtonStyles();
    static const ButtonStyle& plusMinusButtonStyles();
    static const ButtonStyle& timeButtonStyles();

private:
    static inline AssetManager* s_assets = nullptr;
};

} // namespace felt
