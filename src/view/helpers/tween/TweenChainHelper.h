#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>

namespace felt {

// One step's action.
class ITweenChainPlayable {
public:
    virtual ~ITweenChainPlayable() = default;
    virtual void play() = 0;
};

class TweenChainFunction : public ITweenChainPlayable {
public:
    explicit TweenChainFunction(std::function<void()> fn) : functionToPlay(std::move(fn)) {}
    void play() override
    {
        if (functionToPlay)
            functionToPlay();
    }
    std::function<void()> functionToPlay;
};

// Starts a prepared animation (any object with a start() method).
class TweenChainTween : public ITweenChainPlayable {
public:
    explicit TweenChainTween(QObject* t) : tween(t) {}
    void play() override;
    QPointer<QObject> tween;
};

class TweenChainPause : public ITweenChainPlayable {
public:
    void play() override {}
};

// One queued step: its action, then the wait before the next step starts.
struct TweenChain {
    std::unique_ptr<ITweenChainPlayable> tweenChainPlayable;
    double executeNextSecs = 0;
};

// A queue of timed steps played one after another on the frame clock. Each
// step starts its wait's length after the previous one started. A chain keeps
// itself alive until its last wait has passed, even when nobody refers to it.
class TweenChainHelper {
public:
    TweenChainHelper();

    TweenChainHelper& addFunction(std::function<void()> fn, double waitSecs);
    TweenChainHelper& addTween(QObject* tween, double waitSecs);
    TweenChainHelper& addPause(double waitSecs);
    void play();
    void playNext();
    std::size_t pending() const;

private:
    struct State {
        std::deque<TweenChain> list;
    };
    static void playNextOf(const std::shared_ptr<State>& state);
    std::shared_ptr<State> m_state;
};

// The same for QML: functions are JavaScript functions, tweens are animations.
class TweenChainHelperObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TweenChainHelper)
public:
    explicit TweenChainHelperObject(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void addFunction(const QJSValue& fn, double waitSecs);
    Q_INVOKABLE void addTween(QObject* tween, double waitSecs) { m_chain.addTween(tween, waitSecs); }
    Q_INVOKABLE void addPause(double waitSecs) { m_chain.addPause(waitSecs); }
    Q_INVOKABLE void play() { m_chain.play(); }
    Q_INVOKABLE void playNext() { m_chain.playNext(); }

private:
    TweenChainHelper m_chain;
};

} // namespace felt
