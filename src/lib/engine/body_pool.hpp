#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Answer bodies kept for the next answers. A page written into a kept buffer writes over an
// earlier answer's bytes instead of having a new buffer allocated and cleared, and the loop that
// sent an answer hands its buffer back here instead of freeing memory that the worker's heap
// must take back under its lock. Bounded in buffers and bytes; safe from any thread.
class BodyPool {
 public:
  BodyPool(std::size_t maxBuffers, std::size_t maxBytes);
  BodyPool(const BodyPool&) = delete;
  BodyPool& operator=(const BodyPool&) = delete;

  // A kept buffer, still holding an earlier answer's bytes (empty when none is kept): write over
  // them and cut it to length (goc::RenderOver does both).
  std::string Take();
  // Keeps body's buffer when it is of a page's size and there is room for it.
  void GiveBack(std::string&& body);

  std::size_t KeptBytes() const;

 private:
  const std::size_t maxBuffers_;
  const std::size_t maxBytes_;
  mutable std::mutex lock_;
  std::vector<std::string> kept_;
  std::size_t bytes_ = 0;
};

}  // namespace engine
