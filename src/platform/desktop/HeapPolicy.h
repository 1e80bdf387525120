#pragma once

#include <cstddef>

namespace platform::desktop
{

/// How the C library's allocator hands big blocks back. By itself it raises the size above which a block
/// gets a mapping of its own each time such a block is freed, so that after the first large picture every
/// decoded picture, texture and sound buffer lands in the heaps of the threads that made them, and what
/// they free there stays resident. Fixing the size keeps every big block in its own mapping, which goes
/// back to the system the moment the block is freed.
class HeapPolicy
{
public:
    /// Blocks of this size or more are mapped one by one.
    static constexpr std::size_t OwnMappingBytes = std::size_t{256} << 10;

    HeapPolicy();
};

} // namespace platform::desktop
