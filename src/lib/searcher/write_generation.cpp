#include "src/lib/searcher/write_generation.hpp"

#include <atomic>

namespace searcher {
namespace {

// One counter for the whole process: every handler writes to the one database file the one
// index is built from.
std::atomic<std::uint64_t>& counter() {
  static std::atomic<std::uint64_t> value{0};
  return value;
}

}  // namespace

std::uint64_t WriteGeneration::Current() {
  return counter().load(std::memory_order_acquire);
}

void WriteGeneration::Bump() {
  counter().fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace searcher
