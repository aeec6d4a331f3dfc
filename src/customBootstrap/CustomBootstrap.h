#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The entry object's work behind the splash: the language and theme once, the
// asset queue with its progress, and the application's activate and
// deactivate turned into bus events (frame clock stopped in between).
class CustomBootstrap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double ratio READ ratio NOTIFY ratioChanged)
public:
    explicit CustomBootstrap(QObject* parent = nullptr);

    double ratio() const { return m_ratio; }
    // Runs once, however often the display's context is created.
    Q_INVOKABLE void contextCreated(double contentScaleFactor);
    // What the first screen doesn't need, once its first frame is on screen: the
    // remember-me record, the sound effects (the audio backend takes a while to
    // start) and a collection of what the splash held. Runs once.
    Q_INVOKABLE void firstFrameShown();
    // The lifecycle wiring alone (tests that build the root themselves).
    static void connectLifecycle();

signals:
    void ratioChanged();
    void assetsLoaded();

private:
    double m_ratio = 0;
    bool m_done = false;
    bool m_rootInstalled = false;
    bool m_firstFrameShown = false;
};

} // namespace felt
