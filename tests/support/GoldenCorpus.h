#pragma once

#include <QByteArray>

namespace felt::test {

// Keeps a copy of a payload the tests build, as a seed for the decoder's fuzz
// target: with FELT_CORPUS_DIR set, each distinct payload (up to eight per message
// id) becomes one file there, framed as the fuzz target reads its input
// (big-endian 16-bit length, then the payload). Does nothing otherwise.
void recordGoldenPayload(const QByteArray& payload);

} // namespace felt::test
