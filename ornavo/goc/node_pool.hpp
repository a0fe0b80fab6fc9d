#pragma once

#include <cstddef>
#include <new>
#include <string>

namespace goc {

// Memory for the small arrays inside nodes (item lists, attribute maps, written tags and
// contents). A page is thousands of these, made and dropped together: the general allocator
// sends such a burst through its slow paths and scatters it, while cutting them in turn from
// per-thread chunks keeps a page's nodes together and costs a pointer bump; each chunk is
// reused once all its blocks are freed (on any thread).
void* poolAllocate(std::size_t bytes);
void poolFree(void* block, std::size_t bytes) noexcept;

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

// A text whose buffer comes from the pool.
using PoolString = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

}  // namespace goc
