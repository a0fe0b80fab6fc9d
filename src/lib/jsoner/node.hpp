#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace jsoner {

// A value being read: the parsed value, and the way back to the exact text it came from, which
// raw JSON fields keep byte for byte. The text is located only when asked for (Raw), by walking
// up to the document and down its members.
class Node {
 public:
  static Node Root(const nlohmann::json& j, std::string_view text) {
    return Node(j, nullptr, text, {}, 0);
  }
  Node Member(std::string_view key, const nlohmann::json& child) const {
    return Node(child, this, {}, key, 0);
  }
  Node Element(std::size_t index, const nlohmann::json& child) const {
    return Node(child, this, {}, {}, index);
  }

  const nlohmann::json& J() const { return *j_; }
  // The exact text of this value in the document (blanks around it excluded).
  std::string_view Raw() const;

 private:
  Node(const nlohmann::json& j, const Node* parent, std::string_view text, std::string_view key,
       std::size_t index)
      : j_(&j), parent_(parent), text_(text), key_(key), index_(index) {}

  const nlohmann::json* j_;
  const Node* parent_;
  std::string_view text_;  // root only
  std::string_view key_;   // member of an object
  std::size_t index_;      // element of an array
};

}  // namespace jsoner
