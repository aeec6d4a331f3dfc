/*
 * Paints the chip columns of one bound Chips box into a single item. Binding a box or receiving
 * its stackChanged signal leads to stackChanged() here, which resizes the item and then either
 * asks for a repaint or leaves a dirty mark for itemChange() to act on. paint() reads the layout
 * from the box when it runs, so no chip data is kept here.
 */
#include "view/table/chips/ChipStackPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace felt {

ChipStackPainter::ChipStackPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ChipStackPainter::setChips(QObject* object)
{
    Chips* chips = qobject_cast<Chips*>(object);
    if (chips == m_chips)
        return;
    // Otherwise the previous box would go on resizing and repainting this item after the switch.
    disconnect(m_connection);
    m_chips = chips;
    if (m_chips)
        m_connection = connect(m_chips, &Chips::stackChanged, this, &ChipStackPainter::stackChanged);
    stackChanged();
    emit chipsChanged();
}

void ChipStackPainter::stackChanged()
{
    // The size follows the layout even while hidden; only the repaint is put off.
    setSize(m_chips ? QSizeF(m_chips->stackWidth(), m_chips->stackHeight()) : QSizeF());
    // A hidden table keeps its chips' state and paints them when shown.
    m_dirty = true;
    if (isVisible()) {
        m_dirty = false;
        update();
    }
}

void ChipStackPainter::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemVisibleHasChanged && value.boolValue && m_dirty) {
        m_dirty = false;
        update();
    }
    QQuickPaintedItem::itemChange(change, value);
}

namespace {

// A rounded box the way a Qt Quick Rectangle draws its radius.
void roundBox(QPainter* p, const QRectF& r, double radius)
{
    // A radius above half the shorter side is cut to that half, giving a pill shape.
    const double rr = std::min(radius, std::min(r.width(), r.height()) / 2);
    p->drawRoundedRect(r, rr, rr);
}

} // namespace

void ChipStackPainter::paintChip(QPainter* p, const QRectF& box, const QColor& color)
{
    const double w = box.width();
    // The face takes 78% of the height and the side is the same shape 22% lower, so both fill the
    // box exactly: at height 18 the face is 14.04 high and the side starts at 3.96.
    const double faceH = box.height() * 0.78;
    // The side of the chip.
    p->setPen(Qt::NoPen);
    p->setBrush(color.darker(160));
    roundBox(p, QRectF(box.x(), box.y() + box.height() * 0.22, w, faceH), faceH / 2);
    // The face with its rim.
    const QRectF face(box.x(), box.y(), w, faceH);
    p->setBrush(color);
    p->setPen(QPen(color.darker(135), 0.6));
    // The inset is half the 0.6 pen, which keeps the rim's stroke inside the box.
    roundBox(p, face.adjusted(0.3, 0.3, -0.3, -0.3), faceH / 2);
    // Six white edge marks.
    p->setPen(Qt::NoPen);
    QColor mark(0xF4, 0xF4, 0xF0);
    mark.setAlphaF(0.9);
    p->setBrush(mark);
    const double mw = w * 0.16;
    const double mh = faceH * 0.2;
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees around an ellipse, flattened like the face.
        const double a = i * M_PI / 3;
        const double cx = face.x() + w / 2 + std::cos(a) * w * 0.39;
        const double cy = face.y() + faceH / 2 + std::sin(a) * faceH * 0.36;
        roundBox(p, QRectF(cx - mw / 2, cy - mh / 2, mw, mh), 1);
    }
    // The lighter inlay.
    const double iw = w * 0.56;
    const double ih = faceH * 0.52;
    p->setBrush(color.lighter(125));
    p->setPen(QPen(QColor(0xF4, 0xF4, 0xF0), 0.7));
    roundBox(p, QRectF(face.x() + (w - iw) / 2 + 0.35, face.y() + (faceH - ih) / 2 + 0.35, iw - 0.7, ih - 0.7), ih / 2);
}

void ChipStackPainter::paint(QPainter* painter)
{
    if (!m_chips)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const double cw = m_chips->chipWidth();
    const double ch = m_chips->chipHeight();
    // Bottom chips come first, so each later chip in a column covers part of the one below it.
    for (const auto& c : m_chips->stackLayout().chips)
        paintChip(painter, QRectF(c.x, c.y, cw, ch), QColor::fromRgb(ChipStack::chipColor(c.index)));
}

} // namespace felt
