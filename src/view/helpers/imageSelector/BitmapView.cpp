/*
 * Paints an image stretched over the whole item, optionally clipped to a circle; both setters
 * request a repaint.
 */
#include "view/helpers/imageSelector/BitmapView.h"

#include <QPainter>
#include <QPainterPath>

namespace felt {

BitmapView::BitmapView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void BitmapView::setBitmap(const QImage& bitmap)
{
    m_bitmap = bitmap;
    // The image's size is only the implicit one, so an explicit width or height scales the
    // picture.
    setImplicitSize(bitmap.width(), bitmap.height());
    update();
    emit bitmapChanged();
}

void BitmapView::setRound(bool round)
{
    if (round == m_round)
        return;
    m_round = round;
    update();
    emit bitmapChanged();
}

void BitmapView::paint(QPainter* painter)
{
    if (m_bitmap.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_round) {
        // The radius comes from the width alone: at 104 it is 50, and the circle spans 2 to 102 on
        // both axes.
        const double r = (width() - 4) / 2;
        QPainterPath circle;
        circle.addEllipse(QPointF(r + 2, r + 2), r, r);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setClipPath(circle);
    }
    painter->drawImage(boundingRect(), m_bitmap);
}

} // namespace felt
