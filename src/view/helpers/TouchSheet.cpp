/*
 * Lets the user drag, turn, scale and raise an item with fingers or a mouse. The content is
 * centred on the sheet's origin, and the gestures change the sheet's own position, rotation and
 * scale. Touch points are mapped from the scene to the parent's coordinates, then go to dragBy()
 * for one moving finger or twoFingers() for two. Lifted fingers pass through countTap(), which
 * finds the double tap that calls bringToFront(). After dispose() the sheet takes no more input.
 */
#include "view/helpers/TouchSheet.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QTouchEvent>

#include <cmath>

namespace felt {

TouchSheet::TouchSheet(QQuickItem* parent)
    : TouchSheet(nullptr, true, parent)
{
}

TouchSheet::TouchSheet(QQuickItem* content, bool allowRotation, QQuickItem* parent)
    : QQuickItem(parent)
    , m_allowRotation(allowRotation)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // placeContent() centres the content on this point, so it is the pivot until a two-finger move
    // chooses another.
    setTransformOriginPoint(QPointF(0, 0));
    if (content)
        setContent(content);
}

TouchSheet::~TouchSheet() = default;

void TouchSheet::setContent(QQuickItem* content)
{
    if (content == m_content)
        return;
    if (m_content)
        disconnect(m_content, nullptr, this, nullptr);
    m_content = content;
    if (m_content) {
        m_content->setParentItem(this);
        // Content may get its size after it is set, or change it later, and has to be centred
        // again each time.
        connect(m_content, &QQuickItem::widthChanged, this, &TouchSheet::placeContent);
        connect(m_content, &QQuickItem::heightChanged, this, &TouchSheet::placeContent);
        placeContent();
    }
    emit contentChanged();
}

void TouchSheet::setAllowRotation(bool allow)
{
    if (allow == m_allowRotation)
        return;
    m_allowRotation = allow;
    emit allowRotationChanged();
}

void TouchSheet::placeContent()
{
    if (!m_content)
        return;
    // Truncated so that the content stands on whole units: a width of 75 gives -37, not -37.5.
    m_content->setX(std::trunc(-m_content->width() / 2));
    m_content->setY(std::trunc(-m_content->height() / 2));
}

void TouchSheet::moveTo(qreal x, qreal y)
{
    // The target is given for the pivot, so the pivot's offset comes off before the sheet's own
    // position is set.
    setX(x - pivot().x());
    setY(y - pivot().y());
    emit transformed();
}

void TouchSheet::dispose()
{
    // Deletion waits for the event loop, so this may be called from one of the sheet's own
    // handlers. Until then the flag makes the handlers turn events away.
    m_disposed = true;
    setAcceptTouchEvents(false);
    setAcceptedMouseButtons(Qt::NoButton);
    setParentItem(nullptr);
    deleteLater();
}

bool TouchSheet::contains(const QPointF& point) const
{
    if (!m_content)
        return QQuickItem::contains(point);
    // Centred content lies partly at negative coordinates, outside the sheet's own rectangle. Hits
    // are therefore tested against the content's rectangle.
    const QRectF area(m_content->position(), m_content->size());
    return area.contains(point);
}

void TouchSheet::dragBy(QPointF delta)
{
    setX(x() + delta.x());
    setY(y() + delta.y());
    emit transformed();
}

void TouchSheet::twoFingers(QPointF a, QPointF b, QPointF prevA, QPointF prevB)
{
    QQuickItem* parent = parentItem();
    if (!parent)
        return;
    // The pivot: the fingers' previous midpoint, in the sheet's own coordinates.
    const QPointF newPivot = mapFromItem(parent, (prevA + prevB) / 2);
    const QPointF newPosition = (a + b) / 2;
    // Both lines run from the second finger to the first, so their angles and lengths can be
    // compared directly.
    const QLineF now(b, a);
    const QLineF before(prevB, prevA);
    qreal newRotation = rotation();
    if (m_allowRotation) {
        double turn = (std::atan2(now.dy(), now.dx()) - std::atan2(before.dy(), before.dx())) * 180 / M_PI;
        // The same turn either way round: keep it the short way, so the angle doesn't run off.
        if (turn > 180)
            turn -= 360;
        else if (turn <= -180)
            turn += 360;
        // From 170 to -170 degrees the raw difference is -340, which the correction above makes a
        // turn of 20.
        newRotation += turn;
    }
    qreal newScale = scale();
    // Two fingers that started on one point give no ratio: the scale stays.
    if (before.length() > 0)
        newScale *= now.length() / before.length();

    // The new pivot was mapped with the old rotation and scale, so it had to be worked out before
    // any of these setters. Rotation and scale leave the pivot in place, at the sheet's position
    // plus the pivot. Taking the pivot off the new midpoint thus keeps the same spot under the
    // fingers: midpoint (200, 100) and pivot (30, 20) put the sheet at (170, 80).
    setTransformOriginPoint(newPivot);
    setRotation(newRotation);
    setScale(newScale);
    setX(newPosition.x() - newPivot.x());
    setY(newPosition.y() - newPivot.y());
    emit transformed();
}

void TouchSheet::bringToFront()
{
    QQuickItem* parent = parentItem();
    if (!parent)
        return;
    const QList<QQuickItem*> siblings = parent->childItems();
    if (!siblings.isEmpty() && siblings.last() != this)
        stackAfter(siblings.last());
    // Siblings with a higher z would still draw above it.
    qreal top = z();
    for (QQuickItem* s : siblings)
        top = std::max(top, s->z());
    // An equal z is enough, because among equals the stacking order set above decides. With a
    // sibling at z 3, a sheet at 0 goes to 3.
    setZ(top);
    emit broughtToFront();
}

bool TouchSheet::countTap(const QPointF& scenePos, quint64 timestamp)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const qreal distance = QGuiApplication::styleHints()->mouseDoubleClickDistance() * 2;
    // The timestamps are unsigned, so the order is checked before subtracting; an earlier time
    // would wrap to a huge number.
    const bool second = m_hasLastTap && timestamp >= m_lastTapTime && timestamp - m_lastTapTime <= quint64(interval)
        && QLineF(scenePos, m_lastTapPos).length() <= distance;
    if (second) {
        // Forgetting the tap makes a third quick one start a new pair instead of completing
        // another.
        m_hasLastTap = false;
        return true;
    }
    m_hasLastTap = true;
    m_lastTapTime = timestamp;
    m_lastTapPos = scenePos;
    return false;
}

void TouchSheet::touchEvent(QTouchEvent* event)
{
    if (m_disposed || !parentItem()) {
        event->ignore();
        return;
    }
    event->accept();
    QQuickItem* parent = parentItem();
    QList<const QEventPoint*> moved;
    for (const QEventPoint& p : event->points()) {
        // A finger held still is not counted, so one resting and one moving finger drag the sheet
        // as a single finger would.
        if (p.state() == QEventPoint::Updated && p.scenePosition() != p.sceneLastPosition())
            moved.append(&p);
    }
    if (moved.size() == 1) {
        // The sheet's position is in its parent's coordinates. Under a parent scaled by 2, a
        // finger that moves 10 in the scene moves the sheet by 5.
        const QPointF now = parent->mapFromScene(moved[0]->scenePosition());
        const QPointF before = parent->mapFromScene(moved[0]->sceneLastPosition());
        dragBy(now - before);
    } else if (moved.size() == 2) {
        twoFingers(parent->mapFromScene(moved[0]->scenePosition()), parent->mapFromScene(moved[1]->scenePosition()),
            parent->mapFromScene(moved[0]->sceneLastPosition()), parent->mapFromScene(moved[1]->sceneLastPosition()));
    }
    // Three or more fingers move nothing.

    bool doubleTap = false;
    for (const QEventPoint& p : event->points()) {
        if (p.state() != QEventPoint::Released)
            continue;
        // A tap: lifted near where it went down.
        if (QLineF(p.scenePressPosition(), p.scenePosition()).length()
            > QGuiApplication::styleHints()->startDragDistance())
            continue;
        // Called for each tap, even after a double one was found, because it also records the tap
        // for the next comparison.
        if (countTap(p.scenePosition(), event->timestamp()))
            doubleTap = true;
    }
    if (doubleTap)
        bringToFront();
}

// With a mouse, the button drags the sheet as one finger does.
void TouchSheet::mousePressEvent(QMouseEvent* event)
{
    // Mouse events made from touches are refused, since touchEvent() already handles those fingers
    // and the sheet would move twice. An ignored press doesn't grab the mouse, so the move handler
    // needn't check the source again.
    if (m_disposed || !parentItem() || event->source() != Qt::MouseEventNotSynthesized) {
        event->ignore();
        return;
    }
    m_lastMouse = parentItem()->mapFromScene(event->scenePosition());
    event->accept();
}

void TouchSheet::mouseMoveEvent(QMouseEvent* event)
{
    if (m_disposed || !parentItem())
        return;
    const QPointF now = parentItem()->mapFromScene(event->scenePosition());
    dragBy(now - m_lastMouse);
    // Each move is measured from the one before, not from the press, so the steps add up to the
    // whole drag.
    m_lastMouse = now;
}

void TouchSheet::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag leaves nothing to undo; the next press sets its own starting point.
    event->accept();
}

} // namespace felt
