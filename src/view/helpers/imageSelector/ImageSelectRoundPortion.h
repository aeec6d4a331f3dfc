#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace felt {

class BitmapView;
class TouchSheet;

// The full-screen crop pop-up: the photo scrolls under a round selector that
// the player drags and pinches; OK cuts out the selector's box. Its look is
// ImageSelectRoundPortionView.qml.
class ImageSelectRoundPortion : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* image READ image WRITE setImage NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* selector READ selector WRITE setSelector NOTIFY partsChanged)
public:
    using Callback = std::function<void(const QImage& cutOut)>;

    // Largest side of a cut-out; a larger box is cut to it.
    static constexpr int MAX_SIDE = 4096;

    explicit ImageSelectRoundPortion(QQuickItem* parent = nullptr);

    // Shows the pop-up for the bitmap; the callback gets the cut-out on OK
    // and is not called on a cancel. None when there is no pop-up layer.
    static ImageSelectRoundPortion* create(const QImage& bitmap, Callback callback);

    // The part of source under box (in the coordinates of an image control of
    // displayedSize that shows source), as a bitmap of the box's size: pixels
    // the photo doesn't cover are opaque white.
    static QImage cutOut(const QImage& source, const QRectF& box, const QSizeF& displayedSize);

    QQuickItem* image() const { return m_image; }
    void setImage(QQuickItem* image);
    QQuickItem* selector() const { return m_selector; }
    void setSelector(QQuickItem* selector);
    QImage source() const { return m_source; }

    // The selector's bounding box in the coordinates of the image control.
    Q_INVOKABLE QRectF selectorBoxInImage() const;
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();

signals:
    void partsChanged();

private:
    void setSource(const QImage& bitmap);
    void close();

    QPointer<QQuickItem> m_image;
    QPointer<QQuickItem> m_selector;
    QImage m_source;
    Callback m_callback;
    bool m_closed = false;
};

} // namespace felt
