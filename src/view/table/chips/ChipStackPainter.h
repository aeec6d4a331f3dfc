#pragma once

#include "view/table/chips/Chips.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The chips of one Chips box as one painted item: a bet that leaves the amount
// alone costs nothing, and a new amount repaints one texture instead of making
// every chip again out of rectangles. A hidden stack paints when it is shown.
class ChipStackPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A Chips box; anything else draws nothing.
    Q_PROPERTY(QObject* chips READ chips WRITE setChips NOTIFY chipsChanged)
public:
    explicit ChipStackPainter(QQuickItem* parent = nullptr);

    QObject* chips() const { return m_chips; }
    void setChips(QObject* chips);

    void paint(QPainter* painter) override;
    // One chip, seen slightly from above, in the box (x, y, w, h) of the stack.
    static void paintChip(QPainter* painter, const QRectF& box, const QColor& color);

signals:
    void chipsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void stackChanged();

    QPointer<Chips> m_chips;
    QMetaObject::Connection m_connection;
    bool m_dirty = false;
};

} // namespace felt
