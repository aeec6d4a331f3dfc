#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace felt {

// Storage for the rows one list message makes, in blocks of up to 64 rows: one
// allocation a block rather than one a row, and a row that goes only counts its
// block down. A block is freed once no more rows are made in it and its last row
// has gone, on whatever thread that happens. A block holds rows of one message
// only, so it lasts no longer than what that message listed, or a row of it that
// someone keeps; and it is made for no more rows than the message has left.
class RowBlocks {
public:
    // `rows`: how many rows the message lists.
    explicit RowBlocks(std::ptrdiff_t rows)
        : m_rowsLeft(rows)
    {
    }
    RowBlocks(const RowBlocks&) = delete;
    RowBlocks& operator=(const RowBlocks&) = delete;
    ~RowBlocks() { retire(); }

    // A shared row made in the blocks (its count and the row in one piece, as
    // std::make_shared makes them).
    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        return std::allocate_shared<T>(Allocator<T>{this}, std::forward<Args>(args)...);
    }

    // Blocks not freed yet, in the whole program.
    static int blocksInUse() { return s_blocks.load(std::memory_order_relaxed); }

private:
    template <class T>
    struct Allocator {
        using value_type = T;
        RowBlocks* blocks; // only to make rows: a row goes without it
        template <class U>
        Allocator(const Allocator<U>& other) noexcept
            : blocks(other.blocks)
        {
        }
        explicit Allocator(RowBlocks* b) noexcept
            : blocks(b)
        {
        }
        T* allocate(std::size_t n) { return static_cast<T*>(blocks->allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T* p, std::size_t) noexcept { release(p); }
        template <class U>
        bool operator==(const Allocator<U>&) const noexcept
        {
            return true; // any block's row can be let go through any of them
        }
    };
    template <class T>
    friend struct Allocator;

    // A block starts with its count: the rows in it, and one while rows are made
    // in it. Each row's place starts with its block's address.
    struct alignas(std::max_align_t) Header {
        std::atomic<int> live;
    };
    static constexpr std::size_t ROWS_A_BLOCK = 64;
    static constexpr std::size_t SLOT_HEAD = alignof(std::max_align_t);

    void* allocate(std::size_t bytes, std::size_t align);
    static void release(void* p) noexcept;
    static void unref(Header* block) noexcept;
    void retire() noexcept;

    Header* m_block = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::ptrdiff_t m_rowsLeft;
    static inline std::atomic<int> s_blocks { 0 };
};

} // namespace felt
