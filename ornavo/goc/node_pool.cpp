#include "ornavo/goc/node_pool.hpp"

#include <array>
#include <cstdlib>

namespace goc {
namespace {

// Blocks are rounded up to a multiple of kStep; larger requests go to the general allocator.
constexpr std::size_t kStep = 32;
constexpr std::size_t kClasses = 32;  // up to 1 KiB
// Each size keeps at most this many bytes of free blocks, so a thread that once built a huge
// page does not hold its memory for ever.
constexpr std::size_t kKeptBytesPerClass = std::size_t{1} << 20;

struct FreeBlock {
  FreeBlock* next;
};

struct FreeList {
  FreeBlock* head = nullptr;
  std::size_t count = 0;
};

class ThreadPool {
 public:
  ThreadPool() { alive = true; }
  ~ThreadPool() {
    alive = false;
    for (FreeList& list : lists_) {
      while (list.head) {
        FreeBlock* b = list.head;
        list.head = b->next;
        std::free(b);
      }
    }
  }
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void* take(std::size_t cls) {
    FreeList& list = lists_[cls];
    if (FreeBlock* b = list.head) {
      list.head = b->next;
      --list.count;
      return b;
    }
    return fresh(cls);
  }

  void give(void* block, std::size_t cls) noexcept {
    FreeList& list = lists_[cls];
    if (list.count * blockSize(cls) >= kKeptBytesPerClass) {
      std::free(block);
      return;
    }
    list.head = new (block) FreeBlock{list.head};
    ++list.count;
  }

  static std::size_t blockSize(std::size_t cls) noexcept { return (cls + 1) * kStep; }

  // Whether this thread's pool exists: a node dropped by another thread-local object after the
  // pool is gone frees straight to the system.
  static thread_local bool alive;

 private:
  static void* fresh(std::size_t cls) {
    if (void* p = std::malloc(blockSize(cls))) return p;
    throw std::bad_alloc();
  }

  std::array<FreeList, kClasses> lists_{};
};

thread_local bool ThreadPool::alive = false;

ThreadPool& threadPool() {
  thread_local ThreadPool pool;
  return pool;
}

std::size_t classOf(std::size_t bytes) noexcept { return (bytes - 1) / kStep; }

}  // namespace

void* poolAllocate(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  const std::size_t cls = classOf(bytes);
  if (cls >= kClasses) {
    if (void* p = std::malloc(bytes)) return p;
    throw std::bad_alloc();
  }
  return threadPool().take(cls);
}

void poolFree(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  const std::size_t cls = classOf(bytes);
  if (cls >= kClasses || !ThreadPool::alive) {
    std::free(block);
    return;
  }
  threadPool().give(block, cls);
}

}  // namespace goc
