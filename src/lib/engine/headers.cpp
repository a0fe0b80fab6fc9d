/*
 * Stores HTTP header fields in arrival order and compares names ignoring ASCII case only. Set
 * clears every field of a name and then appends one, and lookups return the first match.
 */
#include "src/lib/engine/headers.hpp"

#include <algorithm>

namespace engine {

namespace {
char Lower(char c) {
  // Only A to Z are folded; other bytes, including non-ASCII ones, must match exactly.
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool Headers::SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

void Headers::Set(std::string name, std::string value) {
  // Deleting first puts the new field at the end, after every other field.
  Del(name);
  Add(std::move(name), std::move(value));
}

void Headers::Del(std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return SameName(e.first, name); });
}

std::vector<std::string> Headers::All(std::string_view name) const {
  std::vector<std::string> out;
  for (const auto& [n, v] : entries_) {
    if (SameName(n, name)) out.push_back(v);
  }
  return out;
}

const std::string* Headers::Find(std::string_view name) const {
  for (const auto& [n, v] : entries_) {
    if (SameName(n, name)) return &v;
  }
  return nullptr;
}

}  // namespace engine
