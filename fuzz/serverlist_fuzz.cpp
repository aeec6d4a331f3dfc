#include "network/GameServerNetwork.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// The bytes are the web service's answer: read as a server list, then every entry's
// address taken apart and looked up again as the connections do.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    felt::GameServerNetwork::reset();
    const bool ok = felt::GameServerNetwork::parseJSONStringFromServer(
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!ok && !felt::GameServerNetwork::GameServers.isEmpty())
        std::abort(); // a refused text leaves the list empty
    for (const auto& server : felt::GameServerNetwork::GameServers) {
        const auto [host, port] = felt::GameServerNetwork::parse_IP_Port(server.IP_Port);
        felt::GameServerNetwork::create_IP_Port(host, port);
        if (!felt::GameServerNetwork::getGameServer(server.IP_Port))
            std::abort();
    }
    return 0;
}
