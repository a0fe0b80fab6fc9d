#include "ornavo/goc/attr.hpp"

#include <algorithm>

namespace goc {

Attr::Attr(std::initializer_list<Entry> entries) {
  entries_.reserve(entries.size());
  for (const auto& [name, value] : entries) (*this)[name] = value;
}

std::vector<Attr::Entry>::iterator Attr::lowerBound(std::string_view name) {
  return std::lower_bound(entries_.begin(), entries_.end(), name,
                          [](const Entry& e, std::string_view n) { return e.first < n; });
}

std::string& Attr::operator[](std::string_view name) {
  auto it = lowerBound(name);
  if (it == entries_.end() || it->first != name) it = entries_.emplace(it, std::string(name), "");
  return it->second;
}

void Attr::Erase(std::string_view name) {
  auto it = lowerBound(name);
  if (it != entries_.end() && it->first == name) entries_.erase(it);
}

const std::string* Attr::Find(std::string_view name) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                             [](const Entry& e, std::string_view n) { return e.first < n; });
  return (it != entries_.end() && it->first == name) ? &it->second : nullptr;
}

}  // namespace goc
