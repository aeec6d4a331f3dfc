#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// One payload, message id first, to the decoder of a connection that never connected.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static felt::ServerConnection connection(QStringLiteral("127.0.0.1:1"), QStringLiteral("fuzz"), 4, QStringLiteral("1"));
    connection.worker().processEvent(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
