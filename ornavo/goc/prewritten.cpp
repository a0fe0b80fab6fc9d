#include "ornavo/goc/prewritten.hpp"

#include <charconv>
#include <variant>

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/html.hpp"

namespace goc {
namespace {

// Appends text escaped; a text measured clean when it was made is copied as it is.
void appendEscaped(PoolString& out, std::string_view text, std::size_t escapedSize) {
  if (escapedSize == text.size()) {
    out.append(text);
    return;
  }
  const std::size_t at = out.size();
  out.resize(at + escapedSize);
  escapeTo(out.data() + at, text);
}

std::size_t attributesSize(const Attr& attributes) noexcept {
  std::size_t n = 0;
  for (const auto& [name, value] : attributes) n += name.escapedSize() + value.escapedSize() + 4;
  return n;
}

// Appends a whole child node, if its contents are written out.
bool appendNode(PoolString& out, const HTML& node) {
  if (node.El.empty()) return true;  // renders nothing and calls nothing
  if (!node.Attrs.fixed()) return false;
  const Text& tag = node.El.text();
  out += '<';
  appendEscaped(out, tag.view(), tag.escapedSize());
  out += node.Attrs.startTag();
  if (node.El.isVoid()) {
    out += " />";
    return true;
  }
  out += '>';
  out += node.Attrs.fixedContents();
  out += "</";
  appendEscaped(out, tag.view(), tag.escapedSize());
  out += '>';
  return true;
}

template <typename N>
void appendNumber(PoolString& out, N n) {
  char digits[32];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

}  // namespace

bool appendFixed(PoolString& out, const Item& item) {
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Text>) {
          appendEscaped(out, v.view(), v.escapedSize());
        } else if constexpr (std::is_same_v<T, HTML>) {
          return appendNode(out, v);
        } else if constexpr (std::is_same_v<T, std::vector<HTML>>) {
          for (const HTML& child : v) {
            if (!child.El.empty() && !child.Attrs.fixed()) return false;
          }
          for (const HTML& child : v) appendNode(out, child);
        } else if constexpr (std::is_same_v<T, TextList>) {
          for (const auto& s : v.Texts) appendEscaped(out, s, s.size() + escapeGrowth(s));
        } else if constexpr (std::is_same_v<T, dangerousContents>) {
          // Borrowed markup stays where it is: copying it into every node around it would cost
          // more than the render saves.
          if (v.Func || !v.Static.empty()) return false;
          out += v.Html;
        } else if constexpr (std::is_same_v<T, Nil>) {
          out += "&lt;nil&gt;";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) {
          appendNumber(out, v);
        } else if constexpr (std::is_same_v<T, TextFunc>) {
          return false;
        }
        return true;
      },
      item.value());
}

void appendAttributes(PoolString& out, const Attr& attributes) {
  out.reserve(out.size() + attributesSize(attributes));
  for (const auto& [name, value] : attributes) {
    out += ' ';
    appendEscaped(out, name.view(), name.escapedSize());
    out += "='";
    appendEscaped(out, value.view(), value.escapedSize());
    out += '\'';
  }
}

void appendDebug(PoolString& out, const Debug& debug) {
  out += " data-gxi='";
  appendEscaped(out, debug.Id, debug.Id.size() + escapeGrowth(debug.Id));
  out += '\'';
}

}  // namespace goc
