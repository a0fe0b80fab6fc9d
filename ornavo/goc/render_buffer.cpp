#include "ornavo/goc/render_buffer.hpp"

#include <algorithm>
#include <memory>

namespace goc {
namespace {

// Kept between renders up to this size; a thread that once wrote a larger page gives the
// excess back rather than holding it for ever.
constexpr std::size_t kKeptCapacity = std::size_t{8} << 20;
constexpr std::size_t kFirstCapacity = std::size_t{64} << 10;

struct ThreadBuffer {
  std::unique_ptr<char[]> data;
  std::size_t capacity = 0;
  bool inUse = false;
};

thread_local ThreadBuffer threadBuffer;

}  // namespace

RenderBuffer::RenderBuffer() {
  if (threadBuffer.inUse) return;
  threadBuffer.inUse = true;
  borrowed_ = true;
  begin_ = cur_ = threadBuffer.data.get();
  end_ = begin_ + threadBuffer.capacity;
}

RenderBuffer::~RenderBuffer() {
  if (!borrowed_) return;
  threadBuffer.inUse = false;
  if (threadBuffer.capacity > kKeptCapacity) {
    threadBuffer.data.reset();
    threadBuffer.capacity = 0;
  }
}

void RenderBuffer::grow(std::size_t n) {
  const std::size_t used = static_cast<std::size_t>(cur_ - begin_);
  const std::size_t capacity = static_cast<std::size_t>(end_ - begin_);
  const std::size_t wanted = std::max({capacity * 2, used + n, kFirstCapacity});
  auto fresh = std::make_unique_for_overwrite<char[]>(wanted);
  if (used != 0) std::memcpy(fresh.get(), begin_, used);
  std::unique_ptr<char[]>& owner = borrowed_ ? threadBuffer.data : own_;
  owner = std::move(fresh);
  if (borrowed_) threadBuffer.capacity = wanted;
  begin_ = owner.get();
  cur_ = begin_ + used;
  end_ = begin_ + wanted;
}

}  // namespace goc
