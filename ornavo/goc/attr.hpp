#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "ornavo/goc/node_pool.hpp"
#include "ornavo/goc/text.hpp"

namespace goc {

// An attribute map. It behaves like an unordered map from name to value; entries are kept
// sorted by name (byte order) so the renderer writes them without sorting again. Names and
// values given as string literals are borrowed, not copied.
class Attr {
 public:
  struct Entry {
    Text first;
    Text second;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  using Storage = std::vector<Entry, PoolAllocator<Entry>>;
  using const_iterator = Storage::const_iterator;

  // One entry of a braced list. Mutable so that its texts can be moved out of the list, whose
  // elements are otherwise read-only.
  struct Arg {
    Arg(Text name, Text value) : name(std::move(name)), value(std::move(value)) {}
    mutable Text name;
    mutable Text value;
  };

  Attr() = default;
  Attr(std::initializer_list<Arg> entries);

  // Finds or inserts the entry for name, as a map subscript does.
  Text& operator[](std::string_view name);
  void Set(std::string_view name, Text value) { (*this)[name] = std::move(value); }
  void Erase(std::string_view name);

  const Text* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  friend bool operator==(const Attr&, const Attr&) = default;

 private:
  Storage::iterator lowerBound(std::string_view name);
  void put(Text name, Text value);
  Storage entries_;
};

}  // namespace goc
