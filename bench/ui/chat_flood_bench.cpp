// A chat flood at one table, frame by frame: each frame takes the lines that
// arrive in 1/60 s at the given rate (as the socket delivers them), what is
// shown catches up every `ChatExtra::FLUSH_MS` as the box does, and the frame is drawn
// (offscreen) with the real chat box, alone or with the expanded chat open over
// it. The time a frame costs, the share of one core that makes, and the
// resident memory the flood leaves behind.
#include "UiBench.h"
#include "BenchProcess.h"

#include "view/QmlModules.h"
#include "view/table/chat/ChatExtra.h"
#include "view/table/chat/ChatExtraExpandedDialog.h"

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>

#include <algorithm>

using namespace felt;
using namespace felt::bench;

namespace {

using benchprocess::residentKb;

// The frames of 60 a second between two catch-ups of what is shown.
constexpr int FRAMES_A_FLUSH = ChatExtra::FLUSH_MS * 60 / 1000;
static_assert(FRAMES_A_FLUSH > 0);

struct Fixture : UiWindow {
    Fixture()
        : UiWindow("Window { width: 960; height: 600; visible: true; color: '#0B1410'\n"
                   "  property alias box: box\n"
                   "  ChatExtraView { id: box; x: 10; y: 450; width: 500; height: 140 } }\n")
    {
        if (!window)
            return;
        chat = window->property("box").value<QObject*>()->property("chat").value<ChatExtra*>();
    }
    // The expanded chat over the box, as a tap opens it; or none.
    void openDialog(bool open)
    {
        delete dialog;
        dialog = nullptr;
        if (!open)
            return;
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Felt\nChatExtraExpandedDialogView { x: 160; y: 60 }", QUrl());
        dialog = qobject_cast<QQuickItem*>(c.create());
        if (!dialog)
            return;
        dialog->setParentItem(window->contentItem());
        if (auto* logic = dialog->property("logic").value<ChatExtraExpandedDialog*>())
            logic->setupFromBox(chat);
    }
    // One frame: its lines, the event loop's turn, the catch-up of what is shown
    // every FRAMES_A_FLUSH frames, the drawing, and the rows let go deleted as the
    // running event loop would.
    void frame(int lines)
    {
        for (int i = 0; i < lines; ++i, ++n) {
            const QString text = QStringLiteral("line %1 of the flood").arg(n);
            switch (n % 4) {
            case 0:
                chat->player(QStringLiteral("ann"), text, 1);
                break;
            case 1:
                chat->dealer(text, QList<int> { 0, 13, 26, 39, 51 });
                break;
            case 2:
                chat->observer(QStringLiteral("rail"), text);
                break;
            default:
                chat->player(QStringLiteral("bob"), text, 3);
            }
        }
        QCoreApplication::processEvents();
        if (++frames % FRAMES_A_FLUSH == 0)
            chat->flush();
        window->grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ChatExtra* chat = nullptr;
    QQuickItem* dialog = nullptr;
    qint64 frames = 0;
    qint64 n = 0;
};

void BM_ChatFlood(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    if (!f.chat) {
        state.SkipWithError("the chat box did not load");
        return;
    }
    const int perSecond = int(state.range(0));
    f.openDialog(state.range(1) != 0);
    // Spread the rate over the frames of a second exactly.
    const auto linesOfFrame = [perSecond](qint64 i) { return int((i + 1) * perSecond / 60 - i * perSecond / 60); };
    // A first second fills the lists and the caches a steady flood keeps.
    for (qint64 i = 0; i < 60; ++i)
        f.frame(linesOfFrame(i));
    const long before = residentKb();
    qint64 lines = 0;
    measureFrames(state, [&](qint64 i) {
        const int k = linesOfFrame(i);
        f.frame(k);
        lines += k;
    });
    state.counters["rss_kb_growth"] = double(residentKb() - before);
    state.counters["lines"] = double(lines);
    // What is shown catches up: the box must then show the flood's last line.
    f.chat->flush();
    f.frame(0);
    const QString last = QStringLiteral("line %1 of the flood").arg(f.n - 1);
    const QStringList drawn = drawnTexts(f.window->property("box").value<QQuickItem*>());
    if (std::none_of(drawn.cbegin(), drawn.cend(), [&](const QString& t) { return t.contains(last); }))
        state.SkipWithError("the chat box does not show the flood's last line");
    f.openDialog(false);
}
// Lines a second and whether the expanded chat is open; 20 s of frames each.
BENCHMARK(BM_ChatFlood)
    ->Args({ 100, 0 })
    ->Args({ 5000, 0 })
    ->Args({ 5000, 1 })
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, true); }
