#include "network/FrameAssembler.h"

#include <cstdint>
#include <cstdlib>

// The bytes are the stream; the first byte picks the chunk size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t chunk = 1 + data[0] % 64;
    felt::FrameAssembler a;
    QByteArray p;
    for (size_t at = 1; at < size; at += chunk) {
        a.append(QByteArrayView(reinterpret_cast<const char*>(data) + at, qsizetype(std::min(chunk, size - at))));
        for (;;) {
            const auto r = a.next(p);
            if (r == felt::FrameAssembler::Result::NeedMore)
                break;
            if (r == felt::FrameAssembler::Result::Oversized) {
                a.clear();
                break;
            }
            if (p.isEmpty())
                std::abort(); // a payload always has its announced, positive length
        }
    }
    return 0;
}
