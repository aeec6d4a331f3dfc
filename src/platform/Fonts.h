#pragma once

#include <QObject>
#include <QString>

namespace felt {

// Holder of the theme's current font family. Labels, inputs and buttons read
// it whenever they build a text style; the language switch makes the family
// of the chosen language current.
class Fonts : public QObject {
    Q_OBJECT
public:
    static Fonts* instance();

    static QString FONT() { return instance()->m_font; }
    static bool isTextBlockTextRenderer() { return instance()->m_textBlock; }
    static bool isRegularFontSizing() { return instance()->m_regularSizing; }
    static void updateFONT(const QString& family, bool isTextBlockTextRenderer = false,
        bool isRegularFontSizing = true);

signals:
    void fontChanged(const QString& family);

private:
    Fonts() = default;
    QString m_font = QStringLiteral("Noto Sans");
    bool m_textBlock = false;
    bool m_regularSizing = true;
};

} // namespace felt
