/*
 * Fills the port's waiting room inside the constructor, blocking up to two seconds for the
 * filler's connection.
 */
#include "support/BlackHolePort.h"

namespace felt::test {

BlackHolePort::BlackHolePort()
{
    m_server.setListenBacklogSize(0);
    m_server.listen(QHostAddress::LocalHost);
    m_server.pauseAccepting();
    m_filler.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
    m_filler.waitForConnected(2000);
}

} // namespace felt::test
