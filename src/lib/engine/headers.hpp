#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// HTTP header fields in arrival order; names compare without regard to ASCII case.
class Headers {
 public:
  using Entry = std::pair<std::string, std::string>;

  static bool SameName(std::string_view a, std::string_view b);

  void Add(std::string name, std::string value) {
    entries_.emplace_back(std::move(name), std::move(value));
  }
  // Replaces every field of that name with one field holding value.
  void Set(std::string name, std::string value);
  void Del(std::string_view name);

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The first value of name, or the empty text.
  std::string Get(std::string_view name) const {
    const std::string* found = Find(name);
    return found ? *found : std::string();
  }
  std::optional<std::string> Lookup(std::string_view name) const {
    const std::string* found = Find(name);
    return found ? std::optional<std::string>(*found) : std::nullopt;
  }
  std::vector<std::string> All(std::string_view name) const;

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  const std::string* Find(std::string_view name) const;

  std::vector<Entry> entries_;
};

}  // namespace engine
