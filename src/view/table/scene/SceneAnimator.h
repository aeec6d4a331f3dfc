#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

namespace felt {

// Linear tweens and delayed calls for the elements of a table, on the frame
// clock. An element is any object with the properties x, y and alpha. Each
// element runs one tween at a time: a new tween on it replaces the running one.
// cancelAll() (a full redraw) stops every tween where it stands and drops every
// pending delayed call after running its cleanup, so a late step of an old hand
// can never undo the drawing of a new one.
class SceneAnimator : public QObject {
    Q_OBJECT
public:
    using Fn = std::function<void()>;
    explicit SceneAnimator(QObject* parent = nullptr);
    ~SceneAnimator() override;

    struct Tween {
        std::optional<QPointF> to;
        std::optional<double> alpha;
        Fn onStart;
        Fn onComplete;
        // Runs instead of onComplete when the tween is cancelled or replaced.
        Fn onCancel;
    };
    // Starts at once from the element's current values; seconds <= 0 jumps to
    // the end in the next frame.
    void tween(QObject* element, double seconds, Tween tween);
    // Runs fn after the given time unless cancelAll() came first; cleanup runs
    // when it is cancelled instead.
    void delayedCall(double seconds, Fn fn, Fn cleanup = {});
    void cancel(QObject* element);
    void cancelAll();

    bool isAnimating(QObject* element) const { return m_tweens.contains(element); }
    int runningTweens() const { return int(m_tweens.size()); }
    int pendingCalls() const { return int(m_calls.size()); }
    // The duration of the last tween started on the element (tests read it).
    double lastDuration(QObject* element) const { return m_lastDuration.value(element, -1); }

private:
    struct Running {
        QPointer<QObject> element;
        double duration = 0;
        double elapsed = 0;
        QPointF from;
        double fromAlpha = 1;
        Tween tween;
    };
    struct Call {
        int clockId = 0;
        Fn cleanup;
    };
    void frame(double seconds);
    void ensureFrameHandler();
    static void apply(Running& r, double t);

    QHash<QObject*, Running> m_tweens;
    QHash<int, Call> m_calls;
    QHash<QObject*, double> m_lastDuration;
    int m_frameHandler = 0;
    int m_nextCall = 1;
};

} // namespace felt
