#include "view/table/TableStage.h"

#include <algorithm>

namespace felt {

int TableStage::shape(double width, double height, bool isTablet)
{
    if (isTablet)
        return Tablet;
    return width > height ? PhoneLandscape : PhoneUpright;
}

double TableStage::headerHeight(int shape) { return shape == PhoneLandscape ? SLIM_HEADER : HEADER; }

double TableStage::overlayPanelScale(double feltHeight)
{
    return std::clamp(feltHeight / 3 / PANEL_HEIGHT, LEAST_PANEL_SCALE, 1.0);
}

double TableStage::uprightPanelScale(double stageWidth)
{
    return std::clamp((stageWidth - 20) / PANEL_WIDTH, LEAST_PANEL_SCALE, 1.0);
}

double TableStage::panelWidthFor(double room, double scale)
{
    return std::clamp(room / std::max(0.01, scale), 3 * NARROWEST_BUTTON + BUTTON_GAPS, PANEL_WIDTH);
}

double TableStage::fitPanelScale(double wanted, const QSizeF& panel, const QSizeF& room)
{
    if (panel.width() <= 0 || panel.height() <= 0)
        return wanted;
    const double fit = std::min((room.width() - 2 * STAGE_MARGIN) / panel.width(), (room.height() - 2 * STAGE_MARGIN) / panel.height());
    return std::max(0.01, std::min(wanted, fit));
}

QPointF TableStage::keepOnStage(const QPointF& place, const QSizeF& panel, const QRectF& area)
{
    // A panel wider than the area (not one fitted by fitPanelScale) keeps its left edge on it.
    const auto clampTo = [](double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); };
    return { clampTo(place.x(), area.left(), area.right() - panel.width()),
        clampTo(place.y(), area.top(), area.bottom() - panel.height()) };
}

QPointF TableStage::overlayPanelPlace(const QRectF& area, const QSizeF& panel, const QRectF& hero, double margin)
{
    const double bottom = area.bottom() - margin - panel.height();
    const double right = area.right() - margin - panel.width();
    const double left = area.left() + margin;
    // A hair of room round the hero, so the panel's edge never touches his cards.
    const QRectF clear = hero.isEmpty() ? QRectF() : hero.adjusted(-2, -2, 2, 2);
    const auto free = [&](double x, double y) { return clear.isEmpty() || !QRectF(QPointF(x, y), panel).intersects(clear); };
    for (const double x : { right, left })
        if (free(x, bottom))
            return { x, bottom };
    // Above the hero, where the hero sits low and wide.
    const bool rightHasRoom = area.right() - clear.right() >= clear.left() - area.left();
    const double x = rightHasRoom ? right : left;
    const double y = clear.top() - margin - panel.height();
    if (!clear.isEmpty() && y >= area.top() + margin && free(x, y))
        return { x, y };
    return { right, bottom };
}

} // namespace felt
