#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

// A container the player drags with one finger and pinches, spreads and
// turns with two. Its content is centred on the sheet's origin; the sheet
// takes the touches that land on the content. A double tap brings the sheet
// in front of its siblings.
class TouchSheet : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool allowRotation READ allowRotation WRITE setAllowRotation NOTIFY allowRotationChanged)
    Q_PROPERTY(QPointF pivot READ pivot NOTIFY transformed)
public:
    explicit TouchSheet(QQuickItem* parent = nullptr);
    TouchSheet(QQuickItem* content, bool allowRotation, QQuickItem* parent = nullptr);
    ~TouchSheet() override;

    QQuickItem* content() const { return m_content; }
    void setContent(QQuickItem* content);
    bool allowRotation() const { return m_allowRotation; }
    void setAllowRotation(bool allow);

    // The point of the sheet that stays on its position in the parent.
    QPointF pivot() const { return transformOriginPoint(); }
    // Where the pivot lies in the parent.
    Q_INVOKABLE QPointF position() const { return QPointF(x(), y()) + pivot(); }
    Q_INVOKABLE void moveTo(qreal x, qreal y);

    // Stops touch handling and releases the sheet.
    Q_INVOKABLE void dispose();

    bool contains(const QPointF& point) const override;

signals:
    void contentChanged();
    void allowRotationChanged();
    void transformed();
    void broughtToFront();

protected:
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeContent();
    void dragBy(QPointF delta);
    void twoFingers(QPointF a, QPointF b, QPointF prevA, QPointF prevB);
    void bringToFront();
    bool countTap(const QPointF& scenePos, quint64 timestamp);

    QPointer<QQuickItem> m_content;
    bool m_allowRotation = true;
    bool m_disposed = false;
    QPointF m_lastMouse;
    // The previous tap, for double taps.
    quint64 m_lastTapTime = 0;
    QPointF m_lastTapPos;
    bool m_hasLastTap = false;
};

} // namespace felt
