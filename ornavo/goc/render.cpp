#include "ornavo/goc/render.hpp"

#include <charconv>
#include <type_traits>

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/render_buffer.hpp"
#include "ornavo/goc/prewritten.hpp"

namespace goc {
namespace {

// Writes a text whose escaped size is known; room for it must have been made.
void putEscaped(RenderBuffer& out, std::string_view text, std::size_t escapedSize) {
  if (escapedSize == text.size()) {
    out.put(text);
  } else {
    out.cursor() = escapeTo(out.cursor(), text);
  }
}

void putText(RenderBuffer& out, const Text& text) {
  out.ensure(text.escapedSize());
  putEscaped(out, text.view(), text.escapedSize());
}

// A text only known now (a function's result): measured, then written.
void putFresh(RenderBuffer& out, std::string_view text) {
  const std::size_t size = text.size() + escapeGrowth(text);
  out.ensure(size);
  putEscaped(out, text, size);
}

template <typename N>
void putNumber(RenderBuffer& out, N n) {
  // Digits, sign, point and exponent only: nothing to escape.
  out.ensure(32);
  out.cursor() = std::to_chars(out.cursor(), out.cursor() + 32, n).ptr;
}

void putNode(RenderBuffer& out, const HTML& node);

// The content items that are rare in a page: numbers, functions, raw markup, the empty item.
void putOtherContent(RenderBuffer& out, const Item& item) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, TextList>) {
          // Escaping is per character, so escaping the pieces in turn equals escaping the join.
          out.ensure(v.EscapedSize);
          for (const auto& s : v.Texts) out.cursor() = escapeTo(out.cursor(), s);
        } else if constexpr (std::is_same_v<T, TextFunc>) {
          putFresh(out, v ? std::string_view(v()) : std::string_view("<nil>"));
        } else if constexpr (std::is_same_v<T, dangerousContents>) {
          if (v.Func) {
            const std::string html = v.Func();
            out.ensure(html.size());
            out.put(html);
          } else if (!v.Static.empty()) {
            out.ensure(v.Static.size());
            out.put(v.Static);
          } else {
            out.ensure(v.Html.size());
            out.put(v.Html);
          }
        } else if constexpr (std::is_same_v<T, Nil>) {
          out.ensure(11);
          out.put("&lt;nil&gt;");
        } else if constexpr (std::is_same_v<T, bool>) {
          out.ensure(5);
          out.put(v ? std::string_view("true") : std::string_view("false"));
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) {
          putNumber(out, v);
        }
        // Attribute maps and debug records belong to the start tag, written already.
      },
      item.value());
}

// Writes one content item. Texts and children make up nearly every page, so they are taken
// before the general dispatch.
void putContent(RenderBuffer& out, const Item& item) {
  if (const Text* text = item.get_if<Text>()) {
    putText(out, *text);
  } else if (const HTML* child = item.get_if<HTML>()) {
    putNode(out, *child);
  } else if (const auto* children = item.get_if<std::vector<HTML>>()) {
    for (const HTML& c : *children) putNode(out, c);
  } else {
    putOtherContent(out, item);
  }
}

// A void element shows no contents, but they are still computed (text functions run).
void runDroppedContents(const Items& items) {
  std::string dropped;
  RenderBuffer scratch(dropped, 0);
  for (std::size_t i = items.contentsBegin(); i < items.size(); ++i) putContent(scratch, items[i]);
}

void putNode(RenderBuffer& out, const HTML& node) {
  const Tag& tag = node.El;
  if (tag.empty()) return;
  const Items& items = node.Attrs;
  const std::size_t tagSize = tag.text().escapedSize();
  const std::string_view startTag = items.startTag();
  const std::string_view fixed = items.fixedContents();
  // One check covers the start tag, the contents when written out and the end tag.
  out.ensure(1 + tagSize + startTag.size() + 1 + fixed.size() + 2 + tagSize + 1);
  out.put('<');
  putEscaped(out, tag.view(), tagSize);
  out.put(startTag);
  if (items.fixed() && !tag.isVoid()) {
    out.put('>');
    out.put(fixed);
    out.put("</");
    putEscaped(out, tag.view(), tagSize);
    out.put('>');
    return;
  }
  if (tag.isVoid()) {
    out.put(" />");
    if (!items.fixed()) runDroppedContents(items);
    return;
  }
  out.put('>');
  for (std::size_t i = items.contentsBegin(); i < items.size(); ++i) putContent(out, items[i]);
  out.ensure(tagSize + 3);
  out.put("</");
  putEscaped(out, tag.view(), tagSize);
  out.put('>');
}

}  // namespace

bool isSelfClosingTag(std::string_view name) { return Tag::isVoidName(name); }

void escapeInto(std::string& out, std::string_view text) {
  const std::size_t at = out.size();
  out.resize(at + text.size() + escapeGrowth(text));
  escapeTo(out.data() + at, text);
}

std::string escape(std::string_view text) {
  std::string out;
  escapeInto(out, text);
  return out;
}

std::string getAttributes(const Attr& attributes) {
  PoolBytes written;
  appendAttributes(written, attributes);
  return std::string(written.view());
}

void RenderInto(std::string& out, const HTML& node) {
  RenderBuffer buffer(out, knownSize(node));
  putNode(buffer, node);
  buffer.finish();
}

void RenderOver(std::string& out, std::size_t start, const HTML& node) {
  RenderBuffer buffer(out, start, knownSize(node));
  putNode(buffer, node);
  buffer.finish();
}

std::string Render(const HTML& node) {
  std::string out;
  RenderInto(out, node);
  return out;
}

std::string RenderRoot(const HTML& root) { return Render(root); }

std::string subItems(const std::vector<HTML>& nodes) {
  std::size_t known = 0;
  for (const auto& n : nodes) known += knownSize(n);
  std::string out;
  RenderBuffer buffer(out, known);
  for (const auto& n : nodes) putNode(buffer, n);
  buffer.finish();
  return out;
}

}  // namespace goc
