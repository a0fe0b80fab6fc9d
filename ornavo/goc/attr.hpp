#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace goc {

// An attribute map. It behaves like an unordered map from name to value; entries are kept
// sorted by name (byte order) so the renderer writes them without sorting again.
class Attr {
 public:
  using Entry = std::pair<std::string, std::string>;
  using const_iterator = std::vector<Entry>::const_iterator;

  Attr() = default;
  Attr(std::initializer_list<Entry> entries);

  // Finds or inserts the entry for name, as a map subscript does.
  std::string& operator[](std::string_view name);
  void Set(std::string_view name, std::string value) { (*this)[name] = std::move(value); }
  void Erase(std::string_view name);

  const std::string* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  friend bool operator==(const Attr&, const Attr&) = default;

 private:
  std::vector<Entry>::iterator lowerBound(std::string_view name);
  std::vector<Entry> entries_;
};

}  // namespace goc
