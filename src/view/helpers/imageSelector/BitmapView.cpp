#include "view/helpers/imageSelector/BitmapView.h"

#include <QPainter>

namespace felt {

BitmapView::BitmapView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void BitmapView::setBitmap(const QImage& bitmap)
{
    m_bitmap = bitmap;
    setImplicitSize(bitmap.width(), bitmap.height());
    update();
    emit bitmapChanged();
}

void BitmapView::paint(QPainter* painter)
{
    if (m_bitmap.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(boundingRect(), m_bitmap);
}

} // namespace felt
