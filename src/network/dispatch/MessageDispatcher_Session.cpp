/*
 * Holds the single point where finished frames reach the connection, with an optional observer in
 * front of it, and the two session requests that need more than an inline call.
 */
#include "network/dispatch/MessageDispatcher_Session.h"

#include "network/Nio.h"
#include "util/Utils.h"

#include <limits>

namespace felt {

namespace {
std::function<void(Nio*, const QByteArray&)>& tap()
{
    static std::function<void(Nio*, const QByteArray&)> t;
    return t;
}
} // namespace

void MessageDispatcherBase::setTap(std::function<void(Nio*, const QByteArray&)> t)
{
    tap() = std::move(t);
}

void MessageDispatcherBase::write(Nio* nio, const QByteArray& frame)
{
    // The tap runs before the null check, so it sees a frame even when there is no connection to
    // write to.
    if (tap())
        tap()(nio, frame);
    if (nio)
        nio->writeData(frame);
}

void MessageDispatcher_Session::welcomePackets(Nio* nio)
{
    write(nio, welcomeFrame());
}

void MessageDispatcher_Session::login(Nio* nio, qint32 playerID, const QString& hash, qint32 loginType)
{
    constexpr double lo = std::numeric_limits<double>::denorm_min();
    constexpr double hi = std::numeric_limits<double>::max();
    send(nio, Move::c_login, playerID, hash, loginType, Utils::randomNumber(lo, hi), Utils::randomNumber(lo, hi));
}

} // namespace felt
