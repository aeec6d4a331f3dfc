/*
 * Runs the crop pop-up from its creation to its closing and cuts the selected part out of the
 * photo at the photo's own resolution. The view supplies the image and selector items, whose
 * geometry gives the box when OK is pressed. Both ok and cancel end in close, and m_closed makes
 * later calls do nothing.
 */
#include "view/helpers/imageSelector/ImageSelectRoundPortion.h"

#include "view/helpers/PopupManager.h"
#include "view/helpers/imageSelector/BitmapView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace felt {

ImageSelectRoundPortion::ImageSelectRoundPortion(QQuickItem* parent)
    : QQuickItem(parent)
{
}

ImageSelectRoundPortion* ImageSelectRoundPortion::create(const QImage& bitmap, Callback callback)
{
    PopupManager* popups = PopupManager::instance();
    auto* view = qobject_cast<ImageSelectRoundPortion*>(popups->createItem(QStringLiteral("ImageSelectRoundPortionView")));
    if (!view)
        return nullptr;
    // The callback and the bitmap are in place before the pop-up is added to the layer.
    view->m_callback = std::move(callback);
    view->setSource(bitmap);
    popups->addPopUp(view, true, true);
    return view;
}

void ImageSelectRoundPortion::setImage(QQuickItem* image)
{
    if (image == m_image)
        return;
    m_image = image;
    // The image control may be set before or after the bitmap: whichever comes second hands the
    // bitmap to the view.
    if (auto* bv = qobject_cast<BitmapView*>(m_image.data()); bv && !m_source.isNull())
        bv->setBitmap(m_source);
    emit partsChanged();
}

void ImageSelectRoundPortion::setSelector(QQuickItem* selector)
{
    if (selector == m_selector)
        return;
    m_selector = selector;
    emit partsChanged();
}

void ImageSelectRoundPortion::setSource(const QImage& bitmap)
{
    m_source = bitmap;
    if (auto* bv = qobject_cast<BitmapView*>(m_image.data()))
        bv->setBitmap(bitmap);
}

QRectF ImageSelectRoundPortion::selectorBoxInImage() const
{
    if (!m_selector || !m_image)
        return {};
    return m_selector->mapRectToItem(m_image, QRectF(0, 0, m_selector->width(), m_selector->height()));
}

QImage ImageSelectRoundPortion::cutOut(const QImage& source, const QRectF& box, const QSizeF& displayedSize)
{
    if (source.isNull() || displayedSize.width() <= 0 || displayedSize.height() <= 0 || !box.isValid())
        return {};
    // Box units become photo pixels. A 1000x500 photo shown at 500x250 has a scale of 2, so a box
    // at (10, 20) of 100x100 becomes 200x200 pixels at (20, 40).
    const double sx = source.width() / displayedSize.width();
    const double sy = source.height() / displayedSize.height();
    const QRectF px(box.x() * sx, box.y() * sy, box.width() * sx, box.height() * sy);
    // At least one pixel each way, and no more than a bitmap can hold.
    const int w = std::clamp(int(std::floor(px.width())), 1, MAX_SIDE);
    const int h = std::clamp(int(std::floor(px.height())), 1, MAX_SIDE);

    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(QColor(255, 255, 255, 255));
    QPainter p(&out);
    // Source mode copies the photo's pixels with their alpha instead of blending them over the
    // white.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The photo is shifted so that the box's corner lands on 0,0. A box starting 10 pixels left of
    // the photo leaves 10 white columns.
    p.drawImage(QPointF(-std::floor(px.x()), -std::floor(px.y())), source);
    p.end();
    return out;
}

void ImageSelectRoundPortion::ok()
{
    if (m_closed)
        return;
    const QImage result = cutOut(m_source, selectorBoxInImage(), m_image ? m_image->size() : QSizeF());
    Callback callback = std::move(m_callback);
    // An empty cut-out is not reported, but the pop-up closes all the same.
    if (callback && !result.isNull())
        callback(result);
    close();
}

void ImageSelectRoundPortion::cancel()
{
    if (m_closed)
        return;
    m_callback = {};
    close();
}

void ImageSelectRoundPortion::close()
{
    m_closed = true;
    // A view that isn't held as a pop-up has to delete itself.
    if (PopupManager::instance()->isPopUp(this))
        PopupManager::instance()->removePopUp(this, true);
    else
        deleteLater();
}

} // namespace felt
