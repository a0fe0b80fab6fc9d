#include "src/lib/jsoner/node.hpp"

namespace jsoner {
namespace {

// The scanner walks text that the parser has already accepted, so it only needs to find where
// each value ends.
std::size_t skipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  return i;
}

std::size_t stringEnd(std::string_view s, std::size_t i) {
  for (++i; i < s.size() && s[i] != '"'; ++i) {
    if (s[i] == '\\') ++i;
  }
  return i + 1;
}

std::size_t valueEnd(std::string_view s, std::size_t i) {
  if (s[i] == '"') return stringEnd(s, i);
  if (s[i] == '{' || s[i] == '[') {
    int depth = 0;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      if (c == '"') {
        i = stringEnd(s, i) - 1;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        return i + 1;
      }
    }
    return i;
  }
  while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']' && s[i] != ' ' && s[i] != '\t' &&
         s[i] != '\n' && s[i] != '\r') {
    ++i;
  }
  return i;
}

std::string keyText(std::string_view quoted) {
  if (quoted.find('\\') == std::string_view::npos) {
    return std::string(quoted.substr(1, quoted.size() - 2));
  }
  return nlohmann::json::parse(quoted).get<std::string>();
}

// Visits the children of an object or array text in order; for an object, key is the decoded
// member name. Stops when visit answers true.
template <class Visit>
void children(std::string_view s, Visit visit) {
  std::size_t i = skipBlanks(s, 1);
  const bool object = s[0] == '{';
  std::size_t index = 0;
  while (i < s.size() && s[i] != '}' && s[i] != ']') {
    std::string key;
    if (object) {
      const std::size_t end = stringEnd(s, i);
      key = keyText(s.substr(i, end - i));
      i = skipBlanks(s, skipBlanks(s, end) + 1);  // past the colon
    }
    const std::size_t end = valueEnd(s, i);
    if (visit(key, index++, s.substr(i, end - i))) return;
    i = skipBlanks(s, end);
    if (i < s.size() && s[i] == ',') i = skipBlanks(s, i + 1);
  }
}

}  // namespace

std::string_view Node::Raw() const {
  if (parent_ == nullptr) {
    // The parser also accepts a document that starts with a UTF-8 byte order mark.
    const std::size_t start = skipBlanks(text_, text_.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    return text_.substr(start, valueEnd(text_, start) - start);
  }
  const std::string_view outer = parent_->Raw();
  std::string_view found;
  if (parent_->J().is_object()) {
    // The parser keeps the last of repeated keys, so the last match is the one.
    children(outer, [&](const std::string& key, std::size_t, std::string_view v) {
      if (key == key_) found = v;
      return false;
    });
  } else {
    children(outer, [&](const std::string&, std::size_t i, std::string_view v) {
      if (i == index_) found = v;
      return i == index_;
    });
  }
  return found;
}

}  // namespace jsoner
