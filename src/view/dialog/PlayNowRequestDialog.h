#pragma once

#include "view/dialog/PopupLogic.h"

#include <functional>

namespace felt {

// Asks the server to seat the player at once and waits for its answer; non-modal.
class PlayNowRequestDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int requestID READ requestID NOTIFY requestIDChanged)
public:
    using Clock = std::function<qint64()>;
    explicit PlayNowRequestDialog(QObject* parent = nullptr);
    ~PlayNowRequestDialog() override;

    // Added first (so it already listens), then set up: the request goes out.
    static QQuickItem* pop();
    void setup();
    int requestID() const { return m_requestID; }

    // Device clock in ms since 1970; tests install their own.
    static void setClock(Clock clock);

signals:
    void requestIDChanged();

private:
    qint32 m_requestID = 0;
};

} // namespace felt
