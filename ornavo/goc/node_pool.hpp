#pragma once

#include <cstddef>
#include <new>
#include <string>

namespace goc {

// Memory for the small arrays inside nodes (item lists, attribute maps, start tags). A page is
// thousands of these, made and dropped together on one thread: the general allocator sends
// such a burst through its slow paths, while a per-thread list of recently freed blocks of
// each size hands them straight back to the next page.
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
