/*
 * Holds glibc's malloc to one arena; with other C libraries it does nothing.
 */
#include "customBootstrap/HeapArenas.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace felt {

void limitHeapArenas()
{
#if defined(__GLIBC__) && defined(M_ARENA_MAX)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace felt
