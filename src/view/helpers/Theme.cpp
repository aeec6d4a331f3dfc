/*
 * Gives QML the theme's colours, font family and pictures, taken from BriselConstants, Fonts and
 * AssetImageProvider. Colours are fixed, while the font family can change with the language and is
 * announced by a signal. A picture name is first resolved to a file by assetFile() and then turned
 * into a URL by the image provider.
 */
#include "view/helpers/Theme.h"

#include "constants/BriselConstants.h"
#include "platform/Fonts.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/AssetImageProvider.h"

#include <QFile>
#include <QQmlEngine>

namespace felt {

Theme::Theme()
{
    // fontFamily() asks Fonts on each read and keeps no copy, so passing the signal on is enough
    // to refresh the bindings.
    connect(Fonts::instance(), &Fonts::fontChanged, this, &Theme::fontFamilyChanged);
    installFontSwitch();
}

void Theme::installFontSwitch()
{
    // Needs no Theme instance, so it can run before one exists. The constructor calls it too and
    // hands over the same function again.
    LocalizationHelper::setFontOperation(&Fonts::updateFONT);
}

Theme* Theme::instance()
{
    static Theme* self = new Theme;
    return self;
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*)
{
    // Every picture the theme names is drawn through the engine's provider.
    AssetImageProvider::installOn(engine);
    Theme* t = instance();
    // One Theme serves C++ and QML through a static pointer, which would dangle if an engine
    // deleted the object.
    QQmlEngine::setObjectOwnership(t, QQmlEngine::CppOwnership);
    return t;
}

QString Theme::fontFamily() const { return Fonts::FONT(); }
// rgb() keeps the low 24 bits, so these colours are opaque whatever a constant holds above them:
// 0x8015644A would give 0x15644A.
QColor Theme::defaultTextColor() const { return rgb(BriselConstants::DEFAULT_TEXT_COLOR); }
QColor Theme::yellow() const { return rgb(BriselConstants::THEME_YELLOW); }
QColor Theme::red() const { return rgb(BriselConstants::RED); }
QColor Theme::green() const { return rgb(BriselConstants::GREEN); }
QColor Theme::blue() const { return rgb(BriselConstants::BLUE); }
QColor Theme::pink() const { return rgb(BriselConstants::PINK); }
QColor Theme::background() const { return rgb(BriselConstants::THEME_BACKGROUND_COLOR); }
QColor Theme::darker() const { return rgb(BriselConstants::THEME_COLOR_DARKER); }
QColor Theme::lighter() const { return rgb(BriselConstants::THEME_COLOR_LIGHTER); }
QColor Theme::lighter2() const { return rgb(BriselConstants::THEME_COLOR_LIGHTER2); }
QColor Theme::uiDark() const { return rgb(BriselConstants::COLOR_UI_DARK); }
QColor Theme::uiLightDisabled() const { return rgb(BriselConstants::COLOR_UI_LIGHT_DISABLED); }
QColor Theme::accentDark() const { return rgb(BriselConstants::COLOR_ACCENT_DARK_50); }
double Theme::overlayOpacity() const { return BriselConstants::POPUP_OVERLAY_OPACITY; }

QColor Theme::currencyGetColor(int currencyId) const
{
    return rgb(BriselConstants::currencyGetColor(currencyId));
}

QString Theme::assetFile(const QString& name) const
{
    // With no name there is nothing to look up; the path below would end in a bare ".svg".
    if (name.isEmpty())
        return {};
    // A loaded asset folder beside the binary wins; every picture that no
    // folder supplies is the one drawn into the module.
    if (AssetManager* a = BriselConstants::assets(); a && a->isLoaded())
        if (const QString loaded = a->textureFile(name); !loaded.isEmpty())
            return loaded;
    // A name of "chip" gives ":/qt/qml/Felt/view/assets/assets/chip.svg". The file has to be in
    // the module's resources, otherwise the result is empty.
    const QString path = QStringLiteral(":/qt/qml/Felt/view/assets/assets/%1.svg").arg(name);
    return QFile::exists(path) ? path : QString();
}

QUrl Theme::asset(const QString& name) const
{
    return AssetImageProvider::urlFor(name, assetFile(name));
}

QUrl Theme::svgPicture(const QString& svg) const
{
    return AssetImageProvider::svgUrl(svg);
}

} // namespace felt
