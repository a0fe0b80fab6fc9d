#pragma once

#include <cstdint>
#include <span>

namespace searcher {

// Code points first, first + stride, ... up to last lower-case to themselves plus delta.
struct LowerCaseRange {
  std::uint32_t First;
  std::uint32_t Last;
  std::uint32_t Stride;
  std::int32_t Delta;
};

// Every simple lower-case mapping of Unicode, sorted by First; ranges do not overlap.
std::span<const LowerCaseRange> LowerCaseRanges();

}  // namespace searcher
