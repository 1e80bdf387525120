/*
 * Constructing a HeapPolicy fixes glibc's mapping threshold at 262144 bytes; elsewhere it changes
 * nothing.
 */
#include "platform/desktop/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::desktop
{

HeapPolicy::HeapPolicy()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(OwnMappingBytes));
#endif
}

} // namespace platform::desktop
