/*
 * Moves and fades elements in steps of the frame clock and runs delayed calls that can be dropped
 * together. tween() stores the start values in a table keyed by element, and one shared frame
 * handler advances the entries. Completion and cancel callbacks run after their entry has left the
 * table, so they may start or cancel tweens themselves.
 */
#include "view/table/scene/SceneAnimator.h"

#include "platform/FrameClock.h"

#include <QVariant>

namespace felt {

SceneAnimator::SceneAnimator(QObject* parent)
    : QObject(parent)
{
}

SceneAnimator::~SceneAnimator()
{
    if (m_frameHandler)
        FrameClock::instance()->cancel(m_frameHandler);
    // Only the clock entries are withdrawn here; unlike in cancelAll(), no cleanup and no onCancel
    // runs.
    for (const Call& c : std::as_const(m_calls))
        FrameClock::instance()->cancel(c.clockId);
}

void SceneAnimator::ensureFrameHandler()
{
    if (!m_frameHandler)
        m_frameHandler = FrameClock::instance()->addFrameHandler([this](double s) { frame(s); }, this);
}

void SceneAnimator::tween(QObject* element, double seconds, Tween tween)
{
    if (!element)
        return;
    // Comes before the start values are read, because the old tween's onCancel may still change
    // the element.
    cancel(element);
    Running r;
    r.element = element;
    r.duration = seconds > 0 ? seconds : 0;
    r.from = QPointF(element->property("x").toDouble(), element->property("y").toDouble());
    r.fromAlpha = element->property("alpha").toDouble();
    r.tween = std::move(tween);
    m_lastDuration.insert(element, r.duration);
    Fn onStart = r.tween.onStart;
    m_tweens.insert(element, std::move(r));
    ensureFrameHandler();
    if (onStart)
        onStart();
}

void SceneAnimator::delayedCall(double seconds, Fn fn, Fn cleanup)
{
    const int key = m_nextCall++;
    const int id = FrameClock::instance()->delayedCall(
        seconds,
        [this, key, fn = std::move(fn)] {
            // Removed before fn runs, so a cancelAll() inside fn does not also run the cleanup of
            // this call.
            m_calls.remove(key);
            if (fn)
                fn();
        },
        this);
    m_calls.insert(key, Call{ id, std::move(cleanup) });
}

void SceneAnimator::cancel(QObject* element)
{
    const auto it = m_tweens.find(element);
    if (it == m_tweens.end())
        return;
    Fn onCancel = it->tween.onCancel;
    m_tweens.erase(it);
    if (onCancel)
        onCancel();
}

void SceneAnimator::cancelAll()
{
    // The table is emptied first, so a tween started by an onCancel goes into the new table and
    // survives.
    const auto tweens = std::exchange(m_tweens, {});
    for (const Running& r : tweens)
        if (r.tween.onCancel)
            r.tween.onCancel();
    const auto calls = std::exchange(m_calls, {});
    for (const Call& c : calls) {
        FrameClock::instance()->cancel(c.clockId);
        if (c.cleanup)
            c.cleanup();
    }
}

void SceneAnimator::apply(Running& r, double t)
{
    QObject* e = r.element;
    if (r.tween.to) {
        e->setProperty("x", r.from.x() + (r.tween.to->x() - r.from.x()) * t);
        e->setProperty("y", r.from.y() + (r.tween.to->y() - r.from.y()) * t);
    }
    if (r.tween.alpha)
        e->setProperty("alpha", r.fromAlpha + (*r.tween.alpha - r.fromAlpha) * t);
}

void SceneAnimator::frame(double seconds)
{
    if (m_tweens.isEmpty())
        return;
    QList<Fn> completed;
    for (auto it = m_tweens.begin(); it != m_tweens.end();) {
        Running& r = it.value();
        // The element was destroyed during its tween; the entry goes without a callback.
        if (!r.element) {
            it = m_tweens.erase(it);
            continue;
        }
        r.elapsed += seconds;
        // A 0.6 s tween after 0.15 s has t = 0.25, so x from 100 to 300 stands at 150.
        const double t = r.duration <= 0 ? 1.0 : qMin(1.0, r.elapsed / r.duration);
        apply(r, t);
        if (t >= 1.0) {
            if (r.tween.onComplete)
                completed << r.tween.onComplete;
            it = m_tweens.erase(it);
        } else {
            ++it;
        }
    }
    // After the loop: a completion may start new tweens.
    for (const Fn& fn : completed)
        fn();
}

} // namespace felt
