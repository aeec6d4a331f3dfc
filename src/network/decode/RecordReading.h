#pragma once

#include "wire/WireReader.h"

#include <memory>

namespace felt::decode {

// The least number of bytes one T takes on the wire, so a list count is checked
// against the payload before anything is allocated. Every listed record declares it.
template <class T> constexpr qsizetype minBytes()
{
    if constexpr (requires { T::MIN_WIRE_BYTES; })
        return T::MIN_WIRE_BYTES;
    else if constexpr (requires { T::MIN_BYTES; })
        return T::MIN_BYTES;
    else if constexpr (requires { T::WIRE_BYTES; })
        return T::WIRE_BYTES;
    else
        static_assert(sizeof(T) == 0, "a listed record declares the least bytes it takes on the wire");
}

// An int32 count, then that many records, each read by T::parse, in wire order.
template <class T> auto listOf(WireReader& in)
{
    return in.readList(minBytes<T>(), [](WireReader& r) { return T::parse(r); });
}

// A record the decoder fills itself, ready to be handed to the bus.
template <class T, class... A> std::shared_ptr<T> make(A&&... args)
{
    return std::make_shared<T>(std::forward<A>(args)...);
}

} // namespace felt::decode
