#pragma once

#include "platform/orientation/OrientationBackend.h"

#include <QList>

namespace felt {

// A backend tests read: every request in order, and the one now in force.
class ScriptedOrientationBackend : public OrientationBackend {
    Q_OBJECT
public:
    using OrientationBackend::OrientationBackend;

    void request(Request r) override
    {
        requests.append(r);
        current = r;
    }

    QList<Request> requests;
    Request current = Request::FollowDevice;
};

} // namespace felt
