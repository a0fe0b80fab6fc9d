#include "ornavo/goc/render.hpp"

#include <charconv>
#include <type_traits>

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/render_buffer.hpp"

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

// A text only known now (a function's result, a debug id): measured, then written.
void putFresh(RenderBuffer& out, std::string_view text) {
  const std::size_t size = text.size() + escapeGrowth(text);
  out.ensure(size);
  putEscaped(out, text, size);
}

void putAttribute(RenderBuffer& out, const Text& name, const Text& value) {
  out.ensure(name.escapedSize() + value.escapedSize() + 4);
  out.put(' ');
  putEscaped(out, name.view(), name.escapedSize());
  out.put("='");
  putEscaped(out, value.view(), value.escapedSize());
  out.put('\'');
}

void putAttributes(RenderBuffer& out, const Attr& attributes) {
  for (const auto& [name, value] : attributes) putAttribute(out, name, value);
}

void putDebug(RenderBuffer& out, const Debug& debug) {
  out.ensure(11);
  out.put(" data-gxi='");
  putFresh(out, debug.Id);
  out.ensure(1);
  out.put('\'');
}

template <typename N>
void putNumber(RenderBuffer& out, N n) {
  // Digits, sign, point and exponent only: nothing to escape.
  out.ensure(32);
  out.cursor() = std::to_chars(out.cursor(), out.cursor() + 32, n).ptr;
}

void putNode(RenderBuffer& out, const HTML& node);

// Writes one content item; attribute maps and debug records belong to the start tag and are
// passed over here.
void putContent(RenderBuffer& out, const Item& item) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Text>) {
          putText(out, v);
        } else if constexpr (std::is_same_v<T, HTML>) {
          putNode(out, v);
        } else if constexpr (std::is_same_v<T, std::vector<HTML>>) {
          for (const auto& child : v) putNode(out, child);
        } else if constexpr (std::is_same_v<T, TextList>) {
          // Escaping is per character, so escaping the pieces in turn equals escaping the join.
          out.ensure(v.EscapedSize);
          for (const auto& s : v.Texts) out.cursor() = escapeTo(out.cursor(), s);
        } else if constexpr (std::is_same_v<T, TextFunc>) {
          if (v) {
            putFresh(out, v());
          } else {
            putFresh(out, "<nil>");
          }
        } else if constexpr (std::is_same_v<T, dangerousContents>) {
          if (v.Func) {
            const std::string html = v.Func();
            out.ensure(html.size());
            out.put(html);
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
      },
      item.value());
}

void putNode(RenderBuffer& out, const HTML& node) {
  const Tag& tag = node.El;
  if (tag.empty()) return;
  const Items& items = node.Attrs;
  out.ensure(1);
  out.put('<');
  putText(out, tag.text());
  // Attribute items never call out, so writing them first keeps text functions and raw
  // content called in item order while the contents stream straight into out.
  for (std::size_t i = 0, end = items.attributesEnd(); i < end; ++i) {
    const auto& v = items[i].value();
    if (const auto* a = std::get_if<Attr>(&v)) {
      putAttributes(out, *a);
    } else if (const auto* d = std::get_if<Debug>(&v)) {
      putDebug(out, *d);
    }
  }
  if (tag.isVoid()) {
    // A void element shows no contents, but they are still computed.
    RenderBuffer dropped;
    for (std::size_t i = items.contentsBegin(); i < items.size(); ++i) putContent(dropped, items[i]);
    out.ensure(3);
    out.put(" />");
    return;
  }
  out.ensure(1);
  out.put('>');
  for (std::size_t i = items.contentsBegin(); i < items.size(); ++i) putContent(out, items[i]);
  out.ensure(tag.text().escapedSize() + 3);
  out.put("</");
  putEscaped(out, tag.view(), tag.text().escapedSize());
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
  RenderBuffer out;
  putAttributes(out, attributes);
  return std::string(out.written());
}

void RenderInto(std::string& out, const HTML& node) {
  RenderBuffer buffer;
  putNode(buffer, node);
  out.append(buffer.written());
}

std::string Render(const HTML& node) {
  RenderBuffer buffer;
  putNode(buffer, node);
  return std::string(buffer.written());
}

std::string RenderRoot(const HTML& root) { return Render(root); }

std::string subItems(const std::vector<HTML>& nodes) {
  RenderBuffer buffer;
  for (const auto& n : nodes) putNode(buffer, n);
  return std::string(buffer.written());
}

}  // namespace goc
