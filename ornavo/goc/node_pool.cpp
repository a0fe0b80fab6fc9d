#include "ornavo/goc/node_pool.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#define GOC_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GOC_POOL_BYPASSED 1
#endif
#endif

namespace goc {
namespace {

// Under the address sanitizer every block comes from the general allocator, so that a node
// used after its page is gone is caught rather than hidden inside a chunk.
#ifdef GOC_POOL_BYPASSED
constexpr bool kBypassed = true;
#else
constexpr bool kBypassed = false;
#endif

// Blocks are cut in turn from chunks of kChunk bytes, so the nodes of one page lie together in
// the order they were made, and the memory of a page dropped comes back whole to build the
// next one. A chunk returns once every block cut from it is freed; blocks larger than
// kMaxBlock go to the general allocator.
constexpr std::size_t kChunk = std::size_t{64} << 10;
constexpr std::size_t kAlign = 16;
constexpr std::size_t kMaxBlock = 4096;
// Empty chunks a thread keeps for its next page rather than handing back to the system.
constexpr std::size_t kSpareChunks = 32;
// Added to a chunk's count while its thread still cuts from it, so frees never empty it.
constexpr std::uint64_t kCutting = std::uint64_t{1} << 40;

// The head of every chunk (chunks are aligned to their size, so a block finds its chunk by
// masking its address). Counts the blocks not yet freed; blocks may be freed on any thread.
struct alignas(kAlign) ChunkHead {
  std::atomic<std::uint64_t> live;
};

ChunkHead* chunkOf(void* block) noexcept {
  return reinterpret_cast<ChunkHead*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunk - 1));
}

class Arena {
 public:
  Arena() { alive = true; }
  ~Arena() {
    flush();
    if (chunk_) retire();
    for (std::size_t i = 0; i < spares_; ++i) std::free(spare_[i]);
    alive = false;
  }
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  void* cut(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - next_) < bytes) start();
    void* block = next_;
    next_ += bytes;
    ++cut_;
    return block;
  }

  // Counts a block freed. A page is freed in runs of blocks of one chunk, so the frees are
  // summed and the chunk's shared count changes once per run rather than once per block (the
  // last run waits for the thread's next free elsewhere, or its end).
  void release(ChunkHead* chunk) noexcept {
    if (chunk != pendingChunk_) {
      flush();
      pendingChunk_ = chunk;
    }
    ++pending_;
  }

  // Hands n freed blocks back to chunk; the one who frees its last block recycles it.
  void drop(ChunkHead* chunk, std::uint64_t n) noexcept {
    if (chunk->live.fetch_sub(n, std::memory_order_acq_rel) != n) return;
    if (spares_ == kSpareChunks) {
      std::free(chunk);
    } else {
      spare_[spares_++] = chunk;
    }
  }

  static thread_local bool alive;

 private:
  void start() {
    if (chunk_) retire();
    if (spares_ != 0) {
      chunk_ = spare_[--spares_];
    } else {
      void* memory = std::aligned_alloc(kChunk, kChunk);
      if (!memory) throw std::bad_alloc();
      chunk_ = new (memory) ChunkHead{};
    }
    chunk_->live.store(kCutting, std::memory_order_relaxed);
    cut_ = 0;
    next_ = reinterpret_cast<char*>(chunk_) + sizeof(ChunkHead);
    end_ = reinterpret_cast<char*>(chunk_) + kChunk;
  }

  // Stops cutting from the current chunk: its count becomes the blocks still in use.
  void retire() noexcept {
    ChunkHead* chunk = chunk_;
    chunk_ = nullptr;
    next_ = end_ = nullptr;
    drop(chunk, kCutting - cut_);
  }

  void flush() noexcept {
    if (pending_ == 0) return;
    drop(pendingChunk_, pending_);
    pendingChunk_ = nullptr;
    pending_ = 0;
  }

  ChunkHead* chunk_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::uint64_t cut_ = 0;
  ChunkHead* spare_[kSpareChunks] = {};
  std::size_t spares_ = 0;
  ChunkHead* pendingChunk_ = nullptr;
  std::uint64_t pending_ = 0;
};

thread_local bool Arena::alive = false;

Arena& threadArena() {
  thread_local Arena arena;
  return arena;
}

std::size_t rounded(std::size_t bytes) noexcept {
  return (std::max<std::size_t>(bytes, 1) + kAlign - 1) & ~(kAlign - 1);
}

}  // namespace

void* poolAllocate(std::size_t bytes) {
  const std::size_t n = rounded(bytes);
  if (kBypassed || n > kMaxBlock) {
    if (void* p = std::malloc(n)) return p;
    throw std::bad_alloc();
  }
  return threadArena().cut(n);
}

void poolFree(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (kBypassed || rounded(bytes) > kMaxBlock) {
    std::free(block);
    return;
  }
  ChunkHead* chunk = chunkOf(block);
  if (Arena::alive) {
    threadArena().release(chunk);
  } else if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    std::free(chunk);  // a thread without an arena keeps no chunks
  }
}

void PoolBytes::reallocate(std::size_t capacity) {
  if (capacity > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("goc: written bytes of 4 GiB or more");
  char* fresh = static_cast<char*>(poolAllocate(capacity));
  if (size_ != 0) std::memcpy(fresh, data_, size_);
  if (data_) poolFree(data_, capacity_);
  data_ = fresh;
  capacity_ = static_cast<std::uint32_t>(capacity);
}

}  // namespace goc
