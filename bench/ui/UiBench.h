#pragma once

// What the interface benchmarks share: a window of the real QML module with the
// theme's fonts and the texts loaded, made once per executable; the meter of
// the time a drawn frame costs; and the main that runs them offscreen.
#include "../BenchRatio.h"
#include "BenchProcess.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/Theme.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <vector>

namespace felt::bench {

struct UiWindow {
    // `window`: a QML Window (QtQuick, QtQuick.Window and Felt are imported).
    // `initial`: the window's initial properties.
    explicit UiWindow(const QByteArray& window, const QVariantMap& initial = {})
    {
        Theme::installFontSwitch();
        LocalizationHelper::init();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setInitialProperties(initial);
        engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Felt\nimport FeltScreens\n" + window);
        this->window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        // The window takes its size from the events of its showing.
        QCoreApplication::processEvents();
    }
    // What a running event loop does before a frame, then the frame (drawn offscreen).
    void frame()
    {
        QCoreApplication::processEvents();
        // Objects let go with deleteLater go, as a running loop deletes them: a
        // bare processEvents keeps them, and each deletion then scans them all.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window)
            window->grabWindow();
    }
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

// The delegates a ListView shows in its visible area, top to bottom, each once: a
// benchmark checks that its frames drew rows.
inline QList<QQuickItem*> shownDelegates(QQuickItem* view)
{
    QList<QQuickItem*> shown;
    if (!view || view->height() <= 0)
        return shown;
    const qreal top = view->property("contentY").toReal();
    for (qreal y = top + 1; y < top + view->height(); y += 10) {
        int i = -1;
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, i), Q_ARG(qreal, 10), Q_ARG(qreal, y));
        QQuickItem* item = nullptr;
        if (i >= 0)
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        if (item && item->isVisible() && !shown.contains(item))
            shown.append(item);
    }
    return shown;
}

// The texts a frame shows: those of the visible items under `view` (a list view's
// delegates, or any item), so a benchmark can check that it drew what it names.
inline void collectTexts(QQuickItem* item, QStringList& out)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        const QVariant text = child->property("text");
        if (text.isValid())
            out << text.toString();
        collectTexts(child, out);
    }
}
inline QStringList drawnTexts(QQuickItem* view)
{
    QStringList out;
    QQuickItem* content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (view && !content)
        content = view;
    if (content && view->isVisible())
        collectTexts(content, out);
    return out;
}

// Fixtures go before the application does: a window outliving it warns or crashes at exit.
inline std::vector<std::function<void()>>& fixtureTeardowns()
{
    static std::vector<std::function<void()>> teardowns;
    return teardowns;
}

// The fixture of an executable, made when a benchmark first asks for it.
template <class F>
F& fixture()
{
    static F* f = [] {
        auto* made = new F;
        fixtureTeardowns().push_back([made] { delete made; });
        return made;
    }();
    return *f;
}

// The time each measured frame costs and the share of one core at 60 frames a second.
class FrameMeter {
public:
    FrameMeter() { m_timer.start(); }
    void frame() { ++m_frames; }
    qint64 frames() const { return m_frames; }
    void report(benchmark::State& state) const
    {
        const double usPerFrame = double(m_timer.nsecsElapsed()) / 1000.0 / double(std::max<qint64>(1, m_frames));
        state.counters["us_per_frame"] = usPerFrame;
        state.counters["core_share"] = usPerFrame / (1e6 / 60);
    }

private:
    QElapsedTimer m_timer;
    qint64 m_frames = 0;
};

// The measured frames of a benchmark: `frame(i)` makes frame i (what arrives
// in it, then the drawing); untimed, `showed()` says whether the frame drawn
// showed what it must. Reports the time a frame costs and the share of one
// core; false, with `error`, when a frame did not show it.
template <class Frame>
bool measureFrames(benchmark::State& state, Frame&& frame, const std::function<bool()>& showed = {},
                   const char* error = "a frame showed no rows")
{
    FrameMeter meter;
    qint64 shown = 0;
    for (auto _ : state) {
        frame(meter.frames());
        meter.frame();
        if (showed) {
            state.PauseTiming();
            shown += showed() ? 1 : 0;
            state.ResumeTiming();
        }
    }
    meter.report(state);
    if (showed && shown != state.iterations()) {
        state.SkipWithError(error);
        return false;
    }
    return true;
}

// Offscreen unless a platform is set; software drawing when asked and none is set.
// Non-zero when a benchmark failed (SkipWithError); the ratios are printed at the end.
inline int runUiBenchmarks(int argc, char** argv, bool softwareDrawing,
                           std::vector<RatioReporter::Ratio> ratios = {})
{
    benchprocess::drawOffscreen(softwareDrawing);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto& teardowns = fixtureTeardowns();
    while (!teardowns.empty()) {
        const auto last = std::move(teardowns.back());
        teardowns.pop_back();
        last();
    }
    return reporter.failed() ? 1 : 0;
}

} // namespace felt::bench
