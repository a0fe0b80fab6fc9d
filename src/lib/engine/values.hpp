#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Keys with one or more texts each, in the order they arrived (query strings, posted forms).
// Lookups are linear: a request carries a handful of fields, and order matters more than speed.
class Values {
 public:
  using Entry = std::pair<std::string, std::string>;

  void Add(std::string key, std::string value) {
    entries_.emplace_back(std::move(key), std::move(value));
  }

  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // The first value of key, or nothing when the key is absent.
  std::optional<std::string> Get(std::string_view key) const {
    const std::string* found = Find(key);
    return found ? std::optional<std::string>(*found) : std::nullopt;
  }

  // The first value of key, or the empty text when the key is absent.
  std::string First(std::string_view key) const {
    const std::string* found = Find(key);
    return found ? *found : std::string();
  }

  std::vector<std::string> All(std::string_view key) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : entries_) {
      if (k == key) out.push_back(v);
    }
    return out;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  const std::string* Find(std::string_view key) const {
    for (const auto& [k, v] : entries_) {
      if (k == key) return &v;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
