#include "ornavo/goc/prewritten.hpp"

#include <charconv>
#include <variant>

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/html.hpp"
#include "ornavo/goc/render_buffer.hpp"

namespace goc {
namespace {

// Appends text escaped; a text measured clean when it was made is copied as it is.
void appendEscaped(PoolBytes& out, std::string_view text, std::size_t escapedSize) {
  if (escapedSize == text.size()) {
    out.append(text);
    return;
  }
  escapeTo(out.extend(escapedSize), text);
}

char* writeEscaped(char* cursor, const Text& text) noexcept {
  if (!text.clean()) return escapeTo(cursor, text.view());
  copyPiece(cursor, text.view().data(), text.size());
  return cursor + text.size();
}

std::size_t attributesSize(const Attr& attributes) noexcept {
  std::size_t n = 0;
  for (const auto& [name, value] : attributes) n += name.escapedSize() + value.escapedSize() + 4;
  return n;
}

char* writePiece(char* cursor, std::string_view piece) noexcept {
  copyPiece(cursor, piece.data(), piece.size());
  return cursor + piece.size();
}

// Appends a whole child node, if its contents are written out; sized once, written in place.
bool appendNode(PoolBytes& out, const HTML& node) {
  if (node.El.empty()) return true;  // renders nothing and calls nothing
  if (!node.Attrs.fixed()) return false;
  const Text& tag = node.El.text();
  const std::string_view startTag = node.Attrs.startTag();
  const std::string_view contents = node.Attrs.fixedContents();
  const bool isVoid = node.El.isVoid();
  char* cursor = out.extend(1 + tag.escapedSize() + startTag.size() +
                            (isVoid ? 3 : 1 + contents.size() + 2 + tag.escapedSize() + 1));
  *cursor++ = '<';
  cursor = writeEscaped(cursor, tag);
  cursor = writePiece(cursor, startTag);
  if (isVoid) {
    writePiece(cursor, " />");
    return true;
  }
  *cursor++ = '>';
  cursor = writePiece(cursor, contents);
  *cursor++ = '<';
  *cursor++ = '/';
  cursor = writeEscaped(cursor, tag);
  *cursor = '>';
  return true;
}

template <typename N>
void appendNumber(PoolBytes& out, N n) {
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

bool appendFixed(PoolBytes& out, const Item& item) {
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
          // Measured when the item was made: escaping the pieces in turn equals escaping the
          // join, so the whole list is written into room sized once.
          char* cursor = out.extend(v.EscapedSize);
          for (const auto& s : v.Texts) cursor = escapeTo(cursor, s);
        } else if constexpr (std::is_same_v<T, dangerousContents>) {
          // Borrowed markup stays where it is: copying it into every node around it would cost
          // more than the render saves.
          if (v.Func || !v.Static.empty()) return false;
          out += v.Html;
        } else if constexpr (std::is_same_v<T, Nil>) {
          out += "&lt;nil&gt;";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? std::string_view("true") : std::string_view("false");
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) {
          appendNumber(out, v);
        } else if constexpr (std::is_same_v<T, TextFunc>) {
          return false;
        }
        return true;
      },
      item.value());
}

void appendAttributes(PoolBytes& out, const Attr& attributes) {
  // Sized once and written in place: a start tag is many short pieces.
  char* cursor = out.extend(attributesSize(attributes));
  for (const auto& [name, value] : attributes) {
    *cursor++ = ' ';
    cursor = writeEscaped(cursor, name);
    *cursor++ = '=';
    *cursor++ = '\'';
    cursor = writeEscaped(cursor, value);
    *cursor++ = '\'';
  }
}

void appendDebug(PoolBytes& out, const Debug& debug) {
  out += " data-gxi='";
  appendEscaped(out, debug.Id, debug.Id.size() + escapeGrowth(debug.Id));
  out += '\'';
}

}  // namespace goc
