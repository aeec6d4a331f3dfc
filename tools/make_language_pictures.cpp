// Draws the language chooser's pictures: each language's name in its own
// script and installed face, light on clear, 17 px type on a 32 px strip with
// one baseline for all, at the densities the devices have (name.rgba,
// name@2x.rgba ... name@4x.rgba, stored as drawn: see RawPicture). The chooser's
// rows show these rather than text, so its first frame opens no face for the
// scripts it lists.
//
//   cmake --build build --target felt_make_language_pictures
//   QT_QPA_PLATFORM=offscreen build/felt_make_language_pictures src/view/assets/assets/languages
//
// Run it again when a language's name or face in LANGUAGES_ARRAY changes.
#include "util/LocalizationHelper.h"
#include "view/helpers/RawPicture.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextLayout>

#include <cmath>
#include <cstdio>

using felt::LanguageRow;
using felt::LocalizationHelper;
namespace RawPicture = felt::RawPicture;

namespace {

constexpr int kPixelSize = 17;
constexpr int kStripHeight = 32; // the height the chooser gives a picture
constexpr int kScales[] = { 1, 2, 3, 4 };
const QColor kInk(0xEE, 0xEE, 0xEE);

QFont faceOf(const LanguageRow& row, int scale)
{
    QFont font(row.installedFontFamily);
    font.setPixelSize(kPixelSize * scale);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    const auto& rows = LocalizationHelper::LANGUAGES_ARRAY();
    // One ascent and descent for every picture, so that the names stand on one
    // baseline from row to row.
    qreal ascent = 0, descent = 0;
    for (const LanguageRow& row : rows) {
        const QFont font = faceOf(row, 1);
        if (QFontInfo(font).family() != row.installedFontFamily) {
            std::fprintf(stderr, "%s: face \"%s\" is not installed\n", qPrintable(row.language), qPrintable(row.installedFontFamily));
            return 1;
        }
        const QFontMetricsF m(font);
        ascent = std::max(ascent, m.ascent());
        descent = std::max(descent, m.descent());
    }
    if (ascent + descent > kStripHeight) {
        std::fprintf(stderr, "the names need %.1f px, the strip has %d\n", ascent + descent, kStripHeight);
        return 1;
    }
    const qreal baseline = (kStripHeight - ascent - descent) / 2 + ascent;
    for (const LanguageRow& row : rows) {
        for (const int scale : kScales) {
            const QFont font = faceOf(row, scale);
            QTextLayout layout(row.label, font);
            QTextOption option;
            option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(1e6);
            layout.endLayout();
            const int width = int(std::ceil(line.naturalTextWidth())) + 2 * scale;
            QImage image(width, kStripHeight * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setPen(kInk);
            layout.draw(&p, QPointF(scale, baseline * scale - line.ascent()));
            p.end();
            const QString name = out.filePath(scale == 1 ? row.image + QStringLiteral(".rgba")
                                                         : QStringLiteral("%1@%2x.rgba").arg(row.image).arg(scale));
            QSaveFile file(name);
            if (!file.open(QIODevice::WriteOnly) || !RawPicture::write(image, &file) || !file.commit()) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
