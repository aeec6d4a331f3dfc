#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

// Shows a bitmap, one pixel to one point unless it is sized otherwise.
class BitmapView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage bitmap READ bitmap WRITE setBitmap NOTIFY bitmapChanged)
    // Seen only inside the circle inset 2 points from the left and top edges.
    Q_PROPERTY(bool round READ round WRITE setRound NOTIFY bitmapChanged)
public:
    explicit BitmapView(QQuickItem* parent = nullptr);

    QImage bitmap() const { return m_bitmap; }
    void setBitmap(const QImage& bitmap);
    bool round() const { return m_round; }
    void setRound(bool round);
    void paint(QPainter* painter) override;

signals:
    void bitmapChanged();

private:
    QImage m_bitmap;
    bool m_round = false;
};

} // namespace felt
