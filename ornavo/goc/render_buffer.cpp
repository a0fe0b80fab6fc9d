#include "ornavo/goc/render_buffer.hpp"

#include <algorithm>

namespace goc {

RenderBuffer::RenderBuffer(std::string& out, std::size_t start, std::size_t expected)
    : out_(out), start_(std::min(start, out.size())) {
  // Growing a std::string clears the new room: only room the text lacks is grown.
  if (out_.size() < start_ + expected) out_.resize(start_ + expected);
  begin_ = out_.data();
  cur_ = begin_ + start_;
  end_ = begin_ + out_.size();
}

RenderBuffer::~RenderBuffer() {
  if (!finished_) out_.resize(start_);
}

void RenderBuffer::finish() {
  out_.resize(static_cast<std::size_t>(cur_ - begin_));
  finished_ = true;
}

void RenderBuffer::grow(std::size_t n) {
  // Only text functions and raw functions write more than the tree's known size.
  const std::size_t used = static_cast<std::size_t>(cur_ - begin_);
  out_.resize(std::max(out_.size() * 2, used + n + 4096));
  begin_ = out_.data();
  cur_ = begin_ + used;
  end_ = begin_ + out_.size();
}

}  // namespace goc
