#pragma once

// Where a shown text breaks a word or a number in two, or holds one wider than
// its box: each wrapping text laid out again as Qt lays it out, in the font it
// is drawn in, and each of its line breaks checked against the places where the
// text's language lets a line break.
#include "view/LayoutRules.h"

#include <QFont>
#include <QJSValue>
#include <QQuickItem>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace felt::test {

struct BrokenWord {
    QString item;
    QString detail;
};

inline QList<BrokenWord> brokenWords(const QQuickItem* item)
{
    QList<BrokenWord> out;
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return out;
    const int wrap = item->property("wrapMode").toInt();
    QString text = item->inherits("QQuickText") ? item->property("text").toString() : QString();
    if (wrap != QTextOption::NoWrap && !text.isEmpty() && item->width() > 0
        && item->property("textFormat").toInt() == Qt::PlainText) {
        QFont font = item->property("font").value<QFont>();
        // A text sized to fit is drawn at the size Qt chose.
        if (item->property("fontSizeMode").toInt() != 0) {
            const QJSValue info = item->property("fontInfo").value<QJSValue>();
            if (info.property(QStringLiteral("pixelSize")).toInt() > 0)
                font.setPixelSize(info.property(QStringLiteral("pixelSize")).toInt());
        }
        const double room = item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapMode(wrap));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(room);
        layout.endLayout();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        const int lines = std::min(layout.lineCount(), std::max(1, item->property("maximumLineCount").toInt()));
        const auto describe = [&] { return LayoutRules::describe(item); };
        for (int i = 0; i < lines; ++i) {
            const QTextLine line = layout.lineAt(i);
            const QString piece = text.mid(line.textStart(), line.textLength()).trimmed();
            // Only a word alone on its line can pass the room: a line of several is cut between them.
            const bool oneWord = std::none_of(piece.begin(), piece.end(), [](QChar c) { return c.isSpace(); });
            if (oneWord && line.naturalTextWidth() > room + 0.5)
                out.append({ describe(), QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(piece).arg(line.naturalTextWidth(), 0, 'f', 0).arg(room, 0, 'f', 0) });
            // A line may end before the blanks where it breaks.
            qsizetype end = line.textStart() + line.textLength();
            while (end < text.size() && text[end].isSpace() && text[end] != QChar::LineSeparator)
                ++end;
            // Qt breaks a line at any blank that is not a no-break one, whatever the language's rules.
            const bool atBlank = end > 0 && text[end - 1].isSpace() && text[end - 1] != QChar(0x00A0) && text[end - 1] != QChar(0x202F);
            if (i + 1 < lines && end > 0 && end < text.size() && !atBlank && text[end - 1] != QChar::LineSeparator) {
                breaks.setPosition(end);
                if (!breaks.isAtBoundary())
                    out.append({ describe(), QStringLiteral("broken after \"%1\"").arg(piece) });
            }
        }
    }
    for (const QQuickItem* child : item->childItems())
        out += brokenWords(child);
    return out;
}

} // namespace felt::test
