#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// The theme as QML sees it: colours, the current font family and textures
// by name.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(QColor defaultTextColor READ defaultTextColor CONSTANT)
    Q_PROPERTY(QColor yellow READ yellow CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor darker READ darker CONSTANT)
    Q_PROPERTY(QColor lighter READ lighter CONSTANT)
    Q_PROPERTY(QColor lighter2 READ lighter2 CONSTANT)
    Q_PROPERTY(QColor uiDark READ uiDark CONSTANT)
    Q_PROPERTY(QColor uiLightDisabled READ uiLightDisabled CONSTANT)
    Q_PROPERTY(QColor accentDark READ accentDark CONSTANT)
    Q_PROPERTY(QColor feltDark READ feltDark CONSTANT)
    Q_PROPERTY(QColor feltLight READ feltLight CONSTANT)
    Q_PROPERTY(QColor dialogBackground READ dialogBackground CONSTANT)
    Q_PROPERTY(QColor dialogHeader READ dialogHeader CONSTANT)
    Q_PROPERTY(double overlayOpacity READ overlayOpacity CONSTANT)
    Q_PROPERTY(double readableWidth READ readableWidth CONSTANT)
    Q_PROPERTY(double listWidth READ listWidth CONSTANT)
public:
    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);
    // Lets the language switch change the theme's font family; the start-up
    // calls it before the saved language is loaded.
    static void installFontSwitch();

    static QColor rgb(quint32 c) { return QColor::fromRgb(c & 0xFFFFFF); }

    QString fontFamily() const;
    QColor defaultTextColor() const;
    QColor yellow() const;
    QColor red() const;
    QColor green() const;
    QColor blue() const;
    QColor pink() const;
    QColor background() const;
    QColor darker() const;
    QColor lighter() const;
    QColor lighter2() const;
    QColor uiDark() const;
    QColor uiLightDisabled() const;
    QColor accentDark() const;
    QColor feltDark() const { return rgb(0x0B3D2E); }
    QColor feltLight() const { return rgb(0x15644A); }
    QColor dialogBackground() const { return rgb(0x24262E); }
    QColor dialogHeader() const { return rgb(0x34353D); }
    double overlayOpacity() const;
    // The widest a form, a button column or a single column of text is drawn:
    // on a wide stage it stands centred rather than spread across.
    static constexpr double READABLE_WIDTH = 600;
    double readableWidth() const { return READABLE_WIDTH; }
    // The widest a list's or a report's rows are drawn, so their columns stay together.
    static constexpr double LIST_WIDTH = 800;
    double listWidth() const { return LIST_WIDTH; }

    Q_INVOKABLE QColor color(quint32 rgbValue) const { return rgb(rgbValue); }
    Q_INVOKABLE QColor currencyGetColor(int currencyId) const;
    // The picture of that name, or an empty URL when no folder has it.
    Q_INVOKABLE QUrl asset(const QString& name) const;
    // An SVG picture given as its text.
    Q_INVOKABLE QUrl svgPicture(const QString& svg) const;
    // Its file, or empty.
    QString assetFile(const QString& name) const;

signals:
    void fontFamilyChanged();

private:
    Theme();
};

} // namespace felt
