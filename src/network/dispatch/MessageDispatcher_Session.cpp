#include "network/dispatch/MessageDispatcher_Session.h"

#include "network/Nio.h"
#include "util/Utils.h"

#include <limits>

namespace felt {

void MessageDispatcherBase::write(Nio* nio, const QByteArray& frame)
{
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
