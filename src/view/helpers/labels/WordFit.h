#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// The size a wrapped label is drawn at so that its lines break only between
// words: its own size, or smaller until the widest piece that may not break
// (a word, a number) fits its width, but never below the smallest readable size.
class WordFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static WordFit* create(QQmlEngine*, QJSEngine*) { return new WordFit; }

    static constexpr int MIN_SIZE = 10;

    // The pixel size for text in that font at most `size`, in `width` pixels.
    Q_INVOKABLE static int size(const QString& text, const QString& family, bool bold, int size, double width);
    // The widest piece of the text that a line may not break, in that font and pixel size.
    static double widestPiece(const QString& text, const QString& family, bool bold, int size);
    // The whole text on one line, in that font and pixel size.
    static double textWidth(const QString& text, const QString& family, bool bold, int size);
    // The same at the smallest size: the least room the text needs.
    Q_INVOKABLE static double leastRoom(const QString& text, const QString& family, bool bold)
    {
        return widestPiece(text, family, bold, MIN_SIZE);
    }
    // Columns side by side in `width`: each its share of the width, but never
    // less than its minimum, the room a wider one takes coming from the others'
    // room above their own minimums, in proportion. When the minimums alone
    // pass the width, each column is at its minimum.
    Q_INVOKABLE static QVariantList columnWidths(const QVariantList& shares, const QVariantList& minimums, double width);
};

} // namespace felt
