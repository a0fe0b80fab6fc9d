/*
 * Makes debug records that pair a random hex id with the caller's source position, and gathers
 * every record in a tree by a depth-first walk over its items.
 */
#include "ornavo/goc_debug/debugging.hpp"

#include <openssl/rand.h>

#include <array>

namespace goc_debug {

std::string randomIdentifier() {
  std::array<unsigned char, 4> bytes{};
  // If the random source fails, the id is empty and no exception is thrown.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return "";
  static constexpr char hex[] = "0123456789abcdef";
  std::string id;
  id.reserve(8);
  for (unsigned char b : bytes) {
    // The high nibble comes first: the byte 0xa7 gives "a7".
    id += hex[b >> 4];
    id += hex[b & 0x0f];
  }
  return id;
}

std::string getCallerInfo(const std::source_location& caller) {
  // One unknown part empties the whole text; no partial position is returned.
  if (caller.line() == 0 || caller.file_name()[0] == '\0' || caller.function_name()[0] == '\0')
    return "";
  return std::string(caller.file_name()) + ":" + std::to_string(caller.line()) + " (" +
         caller.function_name() + ")";
}

goc::Debug DebugInfo(std::source_location caller) {
  return goc::Debug{randomIdentifier(), getCallerInfo(caller)};
}

void exportDebugNode(const goc::HTML& h, Debugging& debugging) {
  // Records come out in item order: a child's records are pushed at the point its item is met,
  // among the parent's own records.
  for (const auto& item : h.Attrs) {
    if (const auto* child = item.get_if<goc::HTML>()) {
      exportDebugNode(*child, debugging);
    } else if (const auto* children = item.get_if<std::vector<goc::HTML>>()) {
      for (const auto& c : *children) exportDebugNode(c, debugging);
    } else if (const auto* d = item.get_if<goc::Debug>()) {
      debugging.Items.push_back(*d);
    }
  }
}

Debugging ExportDebug(const goc::HTML& root) {
  Debugging debugging;
  exportDebugNode(root, debugging);
  return debugging;
}

}  // namespace goc_debug
