/*
 * Holds the position, size, visibility and opacity of one thing on the felt and tells QML when
 * they change. Each setter compares with the stored value first, so writing the same value again
 * emits nothing and can't start a chain of needless updates.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// What the screens move, show, hide and fade on the felt: a position in
// design pixels, a size, visibility and opacity. The QML look binds to it.
class FeltSprite : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table canvas")
    Q_PROPERTY(double x READ x WRITE setX NOTIFY geometryChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY geometryChanged)
    Q_PROPERTY(double width READ width NOTIFY geometryChanged)
    Q_PROPERTY(double height READ height NOTIFY geometryChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
public:
    explicit FeltSprite(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    double x() const { return m_x; }
    double y() const { return m_y; }
    double width() const { return m_w; }
    double height() const { return m_h; }
    bool isVisible() const { return m_visible; }
    double alpha() const { return m_alpha; }

    void setX(double v) { if (v != m_x) { m_x = v; emit geometryChanged(); } }
    void setY(double v) { if (v != m_y) { m_y = v; emit geometryChanged(); } }
    // Sets both coordinates before emitting, so bindings see one change and never a point with the
    // new x and the old y, as they would with setX() followed by setY().
    Q_INVOKABLE void move(double x, double y)
    {
        if (x == m_x && y == m_y)
            return;
        m_x = x;
        m_y = y;
        emit geometryChanged();
    }
    void setVisible(bool v) { if (v != m_visible) { m_visible = v; emit visibleChanged(); } }
    void setAlpha(double v) { if (v != m_alpha) { m_alpha = v; emit alphaChanged(); } }

signals:
    // Shared by x, y, width and height, so a change to one makes bindings on all four read again.
    void geometryChanged();
    void visibleChanged();
    void alphaChanged();

protected:
    // Protected because QML can only read the size; a subclass fixes it, as DealerButton does with
    // 23 by 20.
    void setSize(double w, double h)
    {
        if (w == m_w && h == m_h)
            return;
        m_w = w;
        m_h = h;
        emit geometryChanged();
    }

private:
    double m_x = 0;
    double m_y = 0;
    double m_w = 0;
    double m_h = 0;
    bool m_visible = true;
    double m_alpha = 1;
};

} // namespace felt
