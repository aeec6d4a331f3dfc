#include "view/helpers/labels/WordFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace felt {

namespace {

// Lists ask for one font again and again: its metrics are kept for the next call.
const QFontMetricsF& metricsOf(const QString& family, bool bold, int size)
{
    struct Kept {
        QString family;
        bool bold = false;
        int size = 0;
        std::optional<QFontMetricsF> metrics;
    };
    thread_local Kept kept;
    if (!kept.metrics || kept.family != family || kept.bold != bold || kept.size != size) {
        QFont font(family);
        font.setPixelSize(std::max(1, size));
        font.setBold(bold);
        kept = { family, bold, size, QFontMetricsF(font) };
    }
    return *kept.metrics;
}

} // namespace

double WordFit::textWidth(const QString& text, const QString& family, bool bold, int size)
{
    return metricsOf(family, bold, size).horizontalAdvance(text);
}

double WordFit::widestPiece(const QString& text, const QString& family, bool bold, int size)
{
    const QFontMetricsF& metrics = metricsOf(family, bold, size);
    // A line breaks at a blank (not a no-break one) and where the language lets it.
    const auto breaksAt = [](QChar c) {
        return c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2007);
    };
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && !breaksAt(text[end]))
            continue;
        const QString chunk = text.mid(start, end - start);
        start = end + 1;
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, chunk);
        qsizetype from = 0;
        for (qsizetype at = lines.toNextBoundary(); at >= 0; at = lines.toNextBoundary()) {
            const QString piece = chunk.mid(from, at - from).trimmed();
            if (!piece.isEmpty())
                widest = std::max(widest, metrics.horizontalAdvance(piece));
            from = at;
        }
    }
    return widest;
}

int WordFit::size(const QString& text, const QString& family, bool bold, int size, double width)
{
    // A text that fits on one line needs no look at its words.
    if (text.isEmpty() || width <= 0 || size <= MIN_SIZE || textWidth(text, family, bold, size) <= width)
        return size;
    const double widest = widestPiece(text, family, bold, size);
    if (widest <= width)
        return size;
    // Widths grow about as the size does: a first guess, then down one pixel at a time.
    int fitted = std::clamp(int(std::floor(size * width / widest)), MIN_SIZE, size);
    while (fitted > MIN_SIZE && widestPiece(text, family, bold, fitted) > width)
        --fitted;
    return fitted;
}

QVariantList WordFit::columnWidths(const QVariantList& shares, const QVariantList& minimums, double width)
{
    const qsizetype n = shares.size();
    QList<double> w(n), least(n);
    double need = 0;
    for (qsizetype i = 0; i < n; ++i) {
        least[i] = std::max(0.0, minimums.value(i).toDouble());
        w[i] = std::max(0.0, shares[i].toDouble() * width);
        need += std::max(0.0, least[i] - w[i]);
    }
    double spare = 0;
    for (qsizetype i = 0; i < n; ++i)
        spare += std::max(0.0, w[i] - least[i]);
    QVariantList out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const double above = std::max(0.0, w[i] - least[i]);
        const double given = spare > need ? above * need / spare : above;
        out.append(std::max(least[i], w[i] - given));
    }
    return out;
}

} // namespace felt
