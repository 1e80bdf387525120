#include "platform/desktop/HeapPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::desktop
{
namespace
{

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUORENDIL_OWN_ALLOCATOR 1
#endif
#endif

/// What the allocator holds in mappings of their own, in bytes (unused where the sanitizers bring their own).
[[maybe_unused]] std::size_t MappedBytes()
{
    return mallinfo2().hblkhd;
}

/// A block the compiler cannot leave out, as it may a malloc and free whose block nothing reads.
[[maybe_unused]] void* Held(std::size_t bytes)
{
    static void* volatile held = nullptr;
    held = std::malloc(bytes);
    return held;
}

/// A picture-sized block made on a worker after a much larger one was freed, the order that made the
/// allocator raise its threshold and keep decoded pictures resident, still gets a mapping of its own.
TEST(HeapPolicyTest, PictureSizedBlocksKeepTheirOwnMappingAfterALargerOneIsFreed)
{
#if !defined(__GLIBC__) || defined(QUORENDIL_OWN_ALLOCATOR)
    GTEST_SKIP() << "the C library's own allocator is not the one in use";
#else
    const HeapPolicy policy;
    std::free(Held(std::size_t{24} << 20)); // a full-screen background at the source size
    std::size_t mappedWhileHeld = 0;
    const std::size_t before = MappedBytes();
    std::thread([&] {
        void* picture = Held(HeapPolicy::OwnMappingBytes * 4);
        mappedWhileHeld = MappedBytes();
        std::free(picture);
    }).join();
    EXPECT_GE(mappedWhileHeld, before + HeapPolicy::OwnMappingBytes * 4);
    EXPECT_EQ(MappedBytes(), before); // and the mapping is gone with the block
#endif
}

} // namespace
} // namespace platform::desktop
