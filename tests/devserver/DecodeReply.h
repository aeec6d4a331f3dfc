#pragma once

// Runs the client's own decoder over a reply of the dev server and hands back
// the record of the broadcast event it raised (none when it raised none).
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <memory>

namespace felt::test {

template <class R>
std::shared_ptr<R> decodeReply(const QByteArray& payload, const QString& event)
{
    std::shared_ptr<R> got;
    EventListener l;
    l.bindTyped<std::shared_ptr<R>>(event, [&](const std::shared_ptr<R>& r) { got = r; });
    LobbyEventDispatcher::addListener(&l);
    ServerConnection connection { QStringLiteral("127.0.0.1:1"), "test", ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0" };
    connection.worker().processEvent(payload);
    LobbyEventDispatcher::removeListener(&l);
    return got;
}

} // namespace felt::test
