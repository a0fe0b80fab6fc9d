#include "ornavo/goc/node_pool.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace goc {
namespace pool {

constinit thread_local Cursor tCursor;

namespace {

// Empty chunks a thread keeps for its next page rather than handing back to the system.
constexpr std::size_t kSpareChunks = 32;
// Added to a chunk's count while its thread still cuts from it, so frees never empty it.
constexpr std::uint64_t kCutting = std::uint64_t{1} << 40;

// The head of every chunk. Counts the blocks not yet freed; blocks may be freed on any thread.
struct alignas(kAlign) ChunkHead {
  std::atomic<std::uint64_t> live;
};

ChunkHead* headOf(void* block) noexcept { return static_cast<ChunkHead*>(chunkOf(block)); }

// The chunk a thread cuts from and the empty chunks it keeps; where it cuts and the frees it
// counts are in tCursor. A page is freed in runs of blocks of one chunk, so the frees are
// summed there and the chunk's shared count changes once per run rather than once per block
// (the last run waits for the thread's next free elsewhere, or its end).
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

  // Called when the current chunk has no room for bytes.
  void* cut(std::size_t bytes) {
    start();
    Cursor& c = tCursor;
    void* block = c.next;
    c.next += bytes;
    ++c.cut;
    return block;
  }

  // Counts a block freed outside the current run: the run ends and a new one begins.
  void release(ChunkHead* chunk) noexcept {
    flush();
    tCursor.runChunk = chunk;
    tCursor.run = 1;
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
    Cursor& c = tCursor;
    c.cut = 0;
    c.next = reinterpret_cast<char*>(chunk_) + sizeof(ChunkHead);
    c.end = reinterpret_cast<char*>(chunk_) + kChunk;
  }

  // Stops cutting from the current chunk: its count becomes the blocks still in use.
  void retire() noexcept {
    ChunkHead* chunk = chunk_;
    Cursor& c = tCursor;
    const std::uint64_t cut = c.cut;
    chunk_ = nullptr;
    c.next = c.end = nullptr;
    c.cut = 0;
    drop(chunk, kCutting - cut);
  }

  void flush() noexcept {
    Cursor& c = tCursor;
    if (c.run == 0) return;
    ChunkHead* chunk = static_cast<ChunkHead*>(c.runChunk);
    const std::uint64_t n = c.run;
    c.runChunk = nullptr;
    c.run = 0;
    drop(chunk, n);
  }

  ChunkHead* chunk_ = nullptr;
  ChunkHead* spare_[kSpareChunks] = {};
  std::size_t spares_ = 0;
};

thread_local bool Arena::alive = false;

Arena& threadArena() {
  thread_local Arena arena;
  return arena;
}

}  // namespace

void* allocateSlow(std::size_t n) {
  if (kBypassed || n > kMaxBlock) {
    if (void* p = std::malloc(n)) return p;
    throw std::bad_alloc();
  }
  return threadArena().cut(n);
}

void freeSlow(void* block, std::size_t n) noexcept {
  if (!block) return;
  if (kBypassed || n > kMaxBlock) {
    std::free(block);
    return;
  }
  ChunkHead* chunk = headOf(block);
  if (Arena::alive) {
    threadArena().release(chunk);
  } else if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    std::free(chunk);  // a thread without an arena keeps no chunks
  }
}

}  // namespace pool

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
