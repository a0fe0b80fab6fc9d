#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace goc {

#if defined(__SANITIZE_ADDRESS__)
#define GOC_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GOC_POOL_BYPASSED 1
#endif
#endif

namespace pool {

// Under the address sanitizer every block comes from the general allocator, so that a node
// used after its page is gone is caught rather than hidden inside a chunk.
#ifdef GOC_POOL_BYPASSED
inline constexpr bool kBypassed = true;
#else
inline constexpr bool kBypassed = false;
#endif

// Blocks are cut in turn from chunks of kChunk bytes (aligned to their size, so a block finds
// its chunk by masking its address); blocks larger than kMaxBlock go to the general allocator.
inline constexpr std::size_t kChunk = std::size_t{64} << 10;
inline constexpr std::size_t kAlign = 16;
inline constexpr std::size_t kMaxBlock = 4096;

inline std::size_t rounded(std::size_t bytes) noexcept {
  return (std::max<std::size_t>(bytes, 1) + kAlign - 1) & ~(kAlign - 1);
}

inline void* chunkOf(void* block) noexcept {
  return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunk - 1));
}

// Where the calling thread cuts its next block, and the run of frees it is counting against
// one chunk. Plain data, so the common cases (a cut that fits, a free in the chunk of the
// run) are a few instructions inline; the rest of the thread's arena is in node_pool.cpp,
// which sets this up and clears it when the thread ends.
struct Cursor {
  char* next = nullptr;
  char* end = nullptr;
  std::uint64_t cut = 0;
  void* runChunk = nullptr;
  std::uint64_t run = 0;
};
extern constinit thread_local Cursor tCursor;

void* allocateSlow(std::size_t rounded);
void freeSlow(void* block, std::size_t rounded) noexcept;

}  // namespace pool

// Memory for the small arrays inside nodes (item lists, attribute maps, written tags and
// contents). A page is thousands of these, made and dropped together: the general allocator
// sends such a burst through its slow paths and scatters it, while cutting them in turn from
// per-thread chunks keeps a page's nodes together and costs a pointer bump; each chunk is
// reused once all its blocks are freed (on any thread).
inline void* poolAllocate(std::size_t bytes) {
  const std::size_t n = pool::rounded(bytes);
  if constexpr (!pool::kBypassed) {
    pool::Cursor& c = pool::tCursor;
    if (n <= pool::kMaxBlock && static_cast<std::size_t>(c.end - c.next) >= n) {
      char* block = c.next;
      c.next += n;
      ++c.cut;
      return block;
    }
  }
  return pool::allocateSlow(n);
}

inline void poolFree(void* block, std::size_t bytes) noexcept {
  const std::size_t n = pool::rounded(bytes);
  if constexpr (!pool::kBypassed) {
    pool::Cursor& c = pool::tCursor;
    if (block && n <= pool::kMaxBlock && pool::chunkOf(block) == c.runChunk) {
      ++c.run;
      return;
    }
  }
  pool::freeSlow(block, n);
}

// A stateless allocator over the pool: any instance frees what any other allocated, on any
// thread, so containers using it move and swap as with the standard one.
template <typename T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() noexcept = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(poolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { poolFree(p, n * sizeof(T)); }
  template <typename U>
  friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
    return true;
  }
};

// Bytes written while a node is built (its start tag, its written-out contents), in a pool
// block. A pointer and two sizes: a node carries two of these, and a page has thousands.
class PoolBytes {
 public:
  PoolBytes() noexcept = default;
  PoolBytes(const PoolBytes& o) { append(o.view()); }
  PoolBytes(PoolBytes&& o) noexcept : data_(o.data_), size_(o.size_), capacity_(o.capacity_) {
    o.data_ = nullptr;
    o.size_ = o.capacity_ = 0;
  }
  PoolBytes& operator=(PoolBytes o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
    std::swap(capacity_, o.capacity_);
    return *this;
  }
  ~PoolBytes() { clear(); }

  std::size_t size() const noexcept { return size_; }
  std::string_view view() const noexcept { return {data_, size_}; }
  operator std::string_view() const noexcept { return view(); }

  void reserve(std::size_t n) {
    if (n > capacity_) reallocate(n);
  }
  // Appends n bytes left for the caller to write; returns where they start.
  char* extend(std::size_t n) {
    if (capacity_ - size_ < n) reallocate(std::max<std::size_t>(size_ + n, 2 * capacity_));
    char* at = data_ + size_;
    size_ += static_cast<std::uint32_t>(n);
    return at;
  }
  void append(std::string_view s) {
    if (!s.empty()) std::memcpy(extend(s.size()), s.data(), s.size());
  }
  PoolBytes& operator+=(std::string_view s) {
    append(s);
    return *this;
  }
  PoolBytes& operator+=(char c) {
    *extend(1) = c;
    return *this;
  }
  // Drops the bytes and gives their block back.
  void clear() noexcept {
    if (data_) poolFree(data_, capacity_);
    data_ = nullptr;
    size_ = capacity_ = 0;
  }

 private:
  void reallocate(std::size_t capacity);

  char* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace goc
