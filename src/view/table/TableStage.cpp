/*
 * Computes the stage's geometry: the screen shape, the bet panel's scales and width, and where the
 * panel's pieces go over the felt. The functions are static and keep no state, so each result
 * depends on the arguments alone. overlayPanelPieces unpacks a QVariantMap for placeOverFelt,
 * which places the row first, then the sizing controls against the row, then the time bank against
 * both. Each search runs through findSpot, which tries edge-aligned positions, rejects those that
 * hit a hard rect and ranks the others by covered soft area, then by distance.
 */
#include "view/table/TableStage.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace felt {

int TableStage::shape(double width, double height, bool isTablet)
{
    if (isTablet)
        return Tablet;
    // A square window counts as upright, since only a strictly greater width is landscape.
    return width > height ? PhoneLandscape : PhoneUpright;
}

double TableStage::headerHeight(int shape) { return shape == PhoneLandscape ? SLIM_HEADER : HEADER; }

double TableStage::overlayPanelScale(double feltHeight)
{
    // A felt 405 high gives 405 / 3 / 150 = 0.9; below 360 the least scale holds, and from 450 up
    // the panel keeps its full size.
    return std::clamp(feltHeight / 3 / PANEL_HEIGHT, LEAST_PANEL_SCALE, 1.0);
}

double TableStage::uprightPanelScale(double stageWidth)
{
    // Twenty pixels of the width stay free: a stage 398 wide gives 378 / 420 = 0.9.
    return std::clamp((stageWidth - 20) / PANEL_WIDTH, LEAST_PANEL_SCALE, 1.0);
}

double TableStage::panelWidthFor(double room, double scale)
{
    // The result is in the panel's unscaled units: 320 pixels at scale 0.8 give 400. The lower
    // bound is 3 * 90 + 20 = 290, and the 0.01 keeps a zero scale from dividing.
    return std::clamp(room / std::max(0.01, scale), 3 * NARROWEST_BUTTON + BUTTON_GAPS, PANEL_WIDTH);
}

double TableStage::fitPanelScale(double wanted, const QSizeF& panel, const QSizeF& room)
{
    if (panel.width() <= 0 || panel.height() <= 0)
        return wanted;
    const double fit = std::min((room.width() - 2 * STAGE_MARGIN) / panel.width(), (room.height() - 2 * STAGE_MARGIN) / panel.height());
    // This may go below LEAST_PANEL_SCALE. The floor keeps the scale positive even when the room
    // is smaller than its two margins.
    return std::max(0.01, std::min(wanted, fit));
}

QPointF TableStage::keepOnStage(const QPointF& place, const QSizeF& panel, const QRectF& area)
{
    // A panel wider than the area (not one fitted by fitPanelScale) keeps its left edge on it.
    const auto clampTo = [](double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); };
    return { clampTo(place.x(), area.left(), area.right() - panel.width()),
        clampTo(place.y(), area.top(), area.bottom() - panel.height()) };
}

namespace {

// Between the pieces, and round what they keep clear of.
constexpr double PIECE_GAP = 6;
constexpr double CLEAR_MARGIN = 2;

// A candidate position; covered is the area taken from soft rects, and found stays false until a
// search succeeds.
struct Spot {
    QRectF rect;
    double covered = 0;
    double distance = 0;
    bool found = false;
};

// What of the soft rects r covers; counting stops past `enough`.
double coveredBy(const QRectF& r, const QList<QRectF>& soft, double enough = 1e18)
{
    double a = 0;
    for (const QRectF& o : soft) {
        const QRectF i = r.intersected(o);
        if (!i.isEmpty())
            a += i.width() * i.height();
        // A sum cut short here is only a lower bound, enough to tell that the spot loses.
        if (a > enough)
            break;
    }
    return a;
}

// Whether a spot is better: it covers less, then lies nearer where it is wanted.
bool better(const Spot& a, const Spot& b)
{
    if (!b.found)
        return a.found;
    // Areas within half a square pixel count as equal, so rounding noise can't outweigh the
    // distance.
    if (std::abs(a.covered - b.covered) > 0.5)
        return a.covered < b.covered;
    return a.distance < b.distance - 0.01;
}

// The best spot of that size inside the area, clear of every hard rect: on
// the edges of the area and of everything it must stay clear of, since a
// best spot touches something on each side or none.
Spot findSpot(const QRectF& area, const QSizeF& size, const QList<QRectF>& hard, const QList<QRectF>& soft,
    const std::function<double(const QRectF&)>& distance)
{
    Spot best;
    if (size.width() > area.width() + 0.01 || size.height() > area.height() + 0.01)
        return best;
    // Keys are quarter pixels, so edges that round to the same quarter are tried once, with the
    // first one kept.
    QSet<qint64> seenX, seenY;
    QList<double> xs, ys;
    const auto addX = [&](double x) {
        if (x >= area.left() - 0.01 && x + size.width() <= area.right() + 0.01 && !seenX.contains(qRound64(x * 4))) {
            seenX.insert(qRound64(x * 4));
            xs.append(x);
        }
    };
    const auto addY = [&](double y) {
        if (y >= area.top() - 0.01 && y + size.height() <= area.bottom() + 0.01 && !seenY.contains(qRound64(y * 4))) {
            seenY.insert(qRound64(y * 4));
            ys.append(y);
        }
    };
    // The bottom-right candidates go in first, and better wants a strictly nearer spot, so on a
    // tie the earlier candidate stays.
    addX(area.right() - size.width());
    addX(area.left());
    addY(area.bottom() - size.height());
    addY(area.top());
    // Soft rects offer edges too, but only hard ones can rule a spot out. Five rects give at most
    // 12 x and 12 y values, so 144 spots.
    for (const QList<QRectF>* list : { &hard, &soft })
        for (const QRectF& o : *list) {
            addX(o.right());
            addX(o.left() - size.width());
            addY(o.bottom());
            addY(o.top() - size.height());
        }
    for (const double x : std::as_const(xs))
        for (const double y : std::as_const(ys)) {
            const QRectF r(QPointF(x, y), size);
            // QRectF::intersects is false for rects that merely share an edge; the flush
            // candidates built above depend on that.
            if (std::any_of(hard.cbegin(), hard.cend(), [&](const QRectF& h) { return r.intersects(h); }))
                continue;
            const double d = distance(r);
            // Clear and nearer already: this one can't do better.
            if (best.found && best.covered <= 0.5 && d >= best.distance)
                continue;
            // Anything over the best's area plus 0.5 loses in better whatever its distance, so
            // counting may stop there.
            Spot s { r, coveredBy(r, soft, best.found ? best.covered + 0.5 : 1e18), d, true };
            if (better(s, best))
                best = s;
        }
    return best;
}

double between(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

} // namespace

TableStage::OverlayPlacement TableStage::placeOverFelt(const QRectF& area, const OverlayPieces& pieces,
    const QRectF& hero, const QList<QRectF>& keepClear)
{
    OverlayPlacement out;
    QList<QRectF> soft;
    for (const QRectF& r : keepClear)
        if (!r.isEmpty())
            soft.append(r.adjusted(-CLEAR_MARGIN, -CLEAR_MARGIN, CLEAR_MARGIN, CLEAR_MARGIN));
    QList<QRectF> hard;
    // The hero is a hard rect, so findSpot never returns a spot over it, however much of the soft
    // rects the others cover.
    if (!hero.isEmpty())
        hard.append(hero.adjusted(-CLEAR_MARGIN, -CLEAR_MARGIN, CLEAR_MARGIN, CLEAR_MARGIN));
    const auto keepOff = [&](const QRectF& r) { hard.append(r.adjusted(-PIECE_GAP, -PIECE_GAP, PIECE_GAP, PIECE_GAP)); };

    // The row: under the thumb first, then the widest buttons that fit there.
    const QPointF corner = area.bottomRight();
    const auto fromCorner = [&](const QRectF& r) { return between(r.bottomRight(), corner); };
    Spot row;
    if (pieces.buttons > 0) {
        const int n = pieces.buttons;
        // From the most down to the least, in steps, the least itself last.
        const auto steps = [](double most, double least, double step) {
            QList<double> out;
            // Heights from 44 to 38 by 2 give 44, 42, 40 and 38. When most is below least, the
            // list holds the least alone.
            for (double v = std::max(most, least); v > least + 0.01; v -= step)
                out.append(v);
            out.append(least);
            return out;
        };
        for (const double h : steps(pieces.mostHeight, pieces.leastHeight, 2))
            for (const double w : steps(pieces.mostButton, pieces.leastButton, 4)) {
                const QSizeF size(n * w + (n - 1) * pieces.buttonGap, h);
                Spot s = findSpot(area, size, hard, soft, fromCorner);
                // Nearness first, a few pixels either way alike; then the wider buttons.
                const auto rank = [](const Spot& x) { return std::round(x.distance / 8); };
                // Sizes run from large to small and an equal rank doesn't replace the row, so the
                // first size tried wins: the taller, then the wider. Distances of 5 and 11 both
                // round to rank 1, so they tie.
                const bool take = s.found
                    && (!row.found || s.covered < row.covered - 0.5
                        || (std::abs(s.covered - row.covered) <= 0.5 && rank(s) < rank(row)));
                if (take) {
                    row = s;
                    out.buttonWidth = w;
                    out.buttonHeight = h;
                }
            }
    } else if (!pieces.rowSize.isEmpty()) {
        row = findSpot(area, pieces.rowSize, hard, soft, fromCorner);
    }
    if (!row.found) {
        // Nothing fits beside the hero: the corner, as the panel always had.
        const QSizeF size = pieces.buttons > 0
            ? QSizeF(pieces.buttons * pieces.leastButton + (pieces.buttons - 1) * pieces.buttonGap, pieces.leastHeight)
            : pieces.rowSize;
        row.rect = QRectF(keepOnStage(QPointF(area.right() - size.width(), area.bottom() - size.height()), size, area), size);
        // Only the soft rects are counted, so this figure says nothing about overlap with the
        // hero.
        row.covered = coveredBy(row.rect, soft);
        if (pieces.buttons > 0) {
            out.buttonWidth = pieces.leastButton;
            out.buttonHeight = pieces.leastHeight;
        }
    }
    out.row = row.rect;
    out.covered = row.covered;
    if (pieces.wideSizing.isEmpty() && pieces.narrowSizing.isEmpty())
        return out;
    // From here the row is a hard rect too, grown by the gap, so later pieces keep 6 pixels from
    // it.
    keepOff(out.row);

    // The sizing controls, as near above the row as they fit.
    const QPointF aboveRow(out.row.right(), out.row.top() - PIECE_GAP);
    const auto fromRow = [&](const QRectF& r) { return between(r.bottomRight(), aboveRow); };
    const Spot wide = pieces.wideSizing.isEmpty() ? Spot() : findSpot(area, pieces.wideSizing, hard, soft, fromRow);
    // A clear wide spot settles it, without trying the narrow controls; the time bank rect stays
    // empty because the wide form contains it.
    if (wide.found && wide.covered <= 0.5) {
        out.sizing = wide.rect;
        out.covered += wide.covered;
        return out;
    }
    Spot narrow = pieces.narrowSizing.isEmpty() ? Spot() : findSpot(area, pieces.narrowSizing, hard, soft, fromRow);
    Spot timebank;
    if (narrow.found && !pieces.timebank.isEmpty()) {
        QList<QRectF> withSizing = hard;
        // The time bank must also clear the narrow controls; they go into a copy, so the shared
        // hard list stays as it was.
        withSizing.append(narrow.rect.adjusted(-PIECE_GAP, -PIECE_GAP, PIECE_GAP, PIECE_GAP));
        // The distance is taken to the rect enclosing both pieces, so a free spot inside that rect
        // but beside the pieces counts as 0.
        const QRectF beside = narrow.rect | out.row;
        timebank = findSpot(area, pieces.timebank, withSizing, soft, [&](const QRectF& r) {
            // Its nearest distance to the other pieces.
            const double dx = std::max({ 0.0, beside.left() - r.right(), r.left() - beside.right() });
            const double dy = std::max({ 0.0, beside.top() - r.bottom(), r.top() - beside.bottom() });
            return std::hypot(dx, dy);
        });
        if (!timebank.found) {
            // No room clear of the hero and the pieces: beside the plate, on the stage.
            const QSizeF size = pieces.timebank;
            timebank.rect = QRectF(
                keepOnStage(QPointF(narrow.rect.left() - PIECE_GAP - size.width(), narrow.rect.top()), size, area), size);
            timebank.covered = coveredBy(timebank.rect, soft);
            timebank.found = true;
        }
    }
    const double narrowCovered = narrow.covered + timebank.covered;
    // Narrow has to save more than half a square pixel, its time bank included: against a wide
    // cover of 300, a total of 299.8 still leaves wide chosen.
    if (narrow.found && (!wide.found || narrowCovered < wide.covered - 0.5)) {
        out.sizing = narrow.rect;
        out.timebank = timebank.rect;
        out.wideSizing = false;
        out.covered += narrowCovered;
    } else if (wide.found) {
        out.sizing = wide.rect;
        out.covered += wide.covered;
    } else {
        // No room at all: above the row, as the panel had it, on the stage,
        // wide only where it fits the stage's width.
        out.wideSizing = !pieces.wideSizing.isEmpty()
            && (pieces.narrowSizing.isEmpty() || pieces.wideSizing.width() <= area.width() + 0.01);
        const QSizeF size = out.wideSizing ? pieces.wideSizing : pieces.narrowSizing;
        out.sizing = QRectF(keepOnStage(QPointF(out.row.right() - size.width(), out.row.top() - PIECE_GAP - size.height()),
                                size, area), size);
        // Here the time bank sits above the controls' left end, then is moved to stay inside the
        // area.
        if (!out.wideSizing && !pieces.timebank.isEmpty())
            out.timebank = QRectF(keepOnStage(QPointF(out.sizing.left(), out.sizing.top() - PIECE_GAP - pieces.timebank.height()),
                                      pieces.timebank, area), pieces.timebank);
        // An empty time bank rect intersects nothing and adds 0.
        out.covered += coveredBy(out.sizing, soft) + coveredBy(out.timebank, soft);
    }
    return out;
}

QVariantMap TableStage::overlayPanelPieces(const QRectF& area, const QVariantMap& pieces, const QRectF& hero,
    const QVariantList& keepClear)
{
    OverlayPieces p;
    p.buttons = pieces.value(QStringLiteral("buttons"), 0).toInt();
    // A missing key keeps the struct's default, passed in as the fallback before the field is
    // overwritten.
    const auto number = [&](const char* key, double fallback) {
        const QVariant v = pieces.value(QString::fromLatin1(key));
        return v.isValid() ? v.toDouble() : fallback;
    };
    p.leastButton = number("leastButton", p.leastButton);
    p.mostButton = number("mostButton", p.mostButton);
    p.buttonGap = number("buttonGap", p.buttonGap);
    p.leastHeight = number("leastHeight", p.leastHeight);
    p.mostHeight = number("mostHeight", p.mostHeight);
    // Missing sizes convert to an invalid QSizeF, which isEmpty reports as empty, so placeOverFelt
    // treats that piece as absent.
    p.rowSize = pieces.value(QStringLiteral("rowSize")).toSizeF();
    p.wideSizing = pieces.value(QStringLiteral("wideSizing")).toSizeF();
    p.narrowSizing = pieces.value(QStringLiteral("narrowSizing")).toSizeF();
    p.timebank = pieces.value(QStringLiteral("timebank")).toSizeF();
    QList<QRectF> clear;
    // Entries that don't convert to a rect become empty ones, which placeOverFelt drops.
    for (const QVariant& v : keepClear)
        clear.append(v.toRectF());
    const OverlayPlacement o = placeOverFelt(area, p, hero, clear);
    return { { QStringLiteral("row"), o.row }, { QStringLiteral("sizing"), o.sizing },
        { QStringLiteral("timebank"), o.timebank }, { QStringLiteral("buttonWidth"), o.buttonWidth },
        { QStringLiteral("buttonHeight"), o.buttonHeight }, { QStringLiteral("wideSizing"), o.wideSizing },
        { QStringLiteral("covered"), o.covered } };
}

} // namespace felt
