#pragma once

#include <QObject>

namespace felt {

// Whether the display's rendering context is valid. The interface reports when
// the system takes it away and when it is back (the window's scene graph
// invalidated and initialised again); the decoder and the service queues read
// it. Valid at start.
class DisplayContext : public QObject {
    Q_OBJECT
public:
    static DisplayContext* instance();

    bool isValid() const { return m_valid; }
    void setValid(bool valid);

signals:
    void lost();
    void restored();

private:
    DisplayContext() = default;
    bool m_valid = true;
};

} // namespace felt
