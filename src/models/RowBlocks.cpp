/*
 * Hands out rows from larger memory blocks and frees a block once nothing refers to it. A block's
 * header counts its live rows plus one reference of the allocator's own, and a pointer stored just
 * before each row leads release() back to that header.
 */
#include "models/RowBlocks.h"

#include <algorithm>
#include <new>

namespace felt {

void* RowBlocks::allocate(std::size_t bytes, std::size_t align)
{
    if (align > alignof(std::max_align_t))
        throw std::bad_alloc();
    // Rounds up to a multiple of the maximum alignment: with 56 bytes for head and row and an
    // alignment of 16, 71 / 16 * 16 gives 64.
    const std::size_t slot = (SLOT_HEAD + bytes + alignof(std::max_align_t) - 1) / alignof(std::max_align_t)
        * alignof(std::max_align_t);
    if (!m_block || m_next + slot > m_end) {
        retire();
        const std::size_t rows = std::size_t(std::clamp<std::ptrdiff_t>(m_rowsLeft, 1, ROWS_A_BLOCK));
        const std::size_t size = sizeof(Header) + rows * slot;
        char* memory = static_cast<char*>(::operator new(size));
        // The initial 1 is the allocator's own reference, which keeps a block alive while it is
        // being filled, even if its rows so far are all released.
        m_block = new (memory) Header { 1 };
        m_next = memory + sizeof(Header);
        m_end = memory + size;
        s_blocks.fetch_add(1, std::memory_order_relaxed);
    }
    m_block->live.fetch_add(1, std::memory_order_relaxed);
    char* row = m_next + SLOT_HEAD;
    *reinterpret_cast<Header**>(row - sizeof(Header*)) = m_block;
    m_next += slot;
    --m_rowsLeft;
    return row;
}

void RowBlocks::release(void* p) noexcept
{
    unref(*reinterpret_cast<Header**>(static_cast<char*>(p) - sizeof(Header*)));
}

void RowBlocks::unref(Header* block) noexcept
{
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Header();
        ::operator delete(block);
        s_blocks.fetch_sub(1, std::memory_order_relaxed);
    }
}

// Gives up only the allocator's reference; rows still in use keep the block until the last one is
// released.
void RowBlocks::retire() noexcept
{
    if (m_block)
        unref(m_block);
    m_block = nullptr;
    m_next = m_end = nullptr;
}

} // namespace felt
