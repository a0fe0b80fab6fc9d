#include "ornavo/goc/attr.hpp"

#include <algorithm>

namespace goc {

namespace {

bool nameBefore(const Attr::Entry& e, std::string_view n) { return e.first.view() < n; }

// Byte order of two names. Names nearly always differ in their first byte, which settles it
// without a call into the library.
bool nameLess(std::string_view a, std::string_view b) noexcept {
  if (!a.empty() && !b.empty() && a[0] != b[0]) {
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  }
  return a < b;
}

}  // namespace

Attr::Attr(std::initializer_list<Arg> entries) {
  entries_.reserve(entries.size());
  for (const Arg& a : entries) {
    // Lists are mostly written in name order already: appending needs no search.
    if (entries_.empty() || nameLess(entries_.back().first.view(), a.name.view())) {
      entries_.push_back(Entry{std::move(a.name), std::move(a.value)});
    } else {
      put(std::move(a.name), std::move(a.value));
    }
  }
}

void Attr::put(Text name, Text value) {
  // Lists are mostly written in name order already: appending needs no search.
  if (entries_.empty() || nameLess(entries_.back().first.view(), name.view())) {
    entries_.push_back(Entry{std::move(name), std::move(value)});
    return;
  }
  auto it = lowerBound(name.view());
  if (it != entries_.end() && it->first.view() == name.view()) {
    it->second = std::move(value);  // a later entry of the same name wins
  } else {
    entries_.insert(it, Entry{std::move(name), std::move(value)});
  }
}

Attr::Storage::iterator Attr::lowerBound(std::string_view name) {
  return std::lower_bound(entries_.begin(), entries_.end(), name, nameBefore);
}

Text& Attr::operator[](std::string_view name) {
  auto it = lowerBound(name);
  if (it == entries_.end() || it->first.view() != name) {
    it = entries_.insert(it, Entry{Text(name), Text()});
  }
  return it->second;
}

void Attr::Erase(std::string_view name) {
  auto it = lowerBound(name);
  if (it != entries_.end() && it->first.view() == name) entries_.erase(it);
}

const Text* Attr::Find(std::string_view name) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), name, nameBefore);
  return (it != entries_.end() && it->first.view() == name) ? &it->second : nullptr;
}

}  // namespace goc
