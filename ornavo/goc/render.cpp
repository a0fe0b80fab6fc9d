#include "ornavo/goc/render.hpp"

#include <array>
#include <charconv>
#include <type_traits>

namespace goc {
namespace {

constexpr std::array<std::string_view, 8> selfClosingTags = {"area", "br",  "hr",   "image",
                                                             "input", "img", "link", "meta"};

void attributesInto(std::string& out, const Attr& attributes) {
  for (const auto& [name, value] : attributes) {
    out += ' ';
    escapeInto(out, name);
    out += "='";
    escapeInto(out, value);
    out += '\'';
  }
}

void doubleInto(std::string& out, double d) {
  std::array<char, 64> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), d);
  escapeInto(out, std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())));
}

// Appends one content item; attribute maps and debug records belong to the start tag and are
// passed over here.
void itemInto(std::string& content, const Item& item) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          escapeInto(content, v);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          // Escaping is per character, so escaping the pieces in turn equals escaping the join.
          for (const auto& s : v) escapeInto(content, s);
        } else if constexpr (std::is_same_v<T, TextFunc>) {
          escapeInto(content, v ? v() : std::string("<nil>"));
        } else if constexpr (std::is_same_v<T, dangerousContents>) {
          if (v.Func) content += v.Func();
        } else if constexpr (std::is_same_v<T, HTML>) {
          RenderInto(content, v);
        } else if constexpr (std::is_same_v<T, std::vector<HTML>>) {
          for (const auto& child : v) RenderInto(content, child);
        } else if constexpr (std::is_same_v<T, Nil>) {
          content += "&lt;nil&gt;";
        } else if constexpr (std::is_same_v<T, bool>) {
          content += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          content += std::to_string(v);
        } else if constexpr (std::is_same_v<T, double>) {
          doubleInto(content, v);
        }
      },
      item.value());
}

}  // namespace

bool isSelfClosingTag(std::string_view name) {
  for (auto tag : selfClosingTags)
    if (tag == name) return true;
  return false;
}

void escapeInto(std::string& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* rep = nullptr;
    switch (text[i]) {
      case '&': rep = "&amp;"; break;
      case '\'': rep = "&#39;"; break;
      case '<': rep = "&lt;"; break;
      case '>': rep = "&gt;"; break;
      case '"': rep = "&#34;"; break;
      default: continue;
    }
    out.append(text.data() + start, i - start);
    out += rep;
    start = i + 1;
  }
  out.append(text.data() + start, text.size() - start);
}

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  escapeInto(out, text);
  return out;
}

std::string getAttributes(const Attr& attributes) {
  std::string out;
  attributesInto(out, attributes);
  return out;
}

void RenderInto(std::string& out, const HTML& node) {
  if (node.El.empty()) return;
  // Attribute items never call out, so writing them first keeps text functions and raw
  // content called in item order while the contents stream straight into out.
  const std::size_t nameStart = out.size() + 1;
  out += '<';
  escapeInto(out, node.El);
  const std::size_t nameLen = out.size() - nameStart;
  for (const auto& item : node.Attrs) {
    if (const auto* a = item.get_if<Attr>()) attributesInto(out, *a);
    else if (const auto* d = item.get_if<Debug>()) attributesInto(out, Attr{{"data-gxi", d->Id}});
  }
  if (isSelfClosingTag(std::string_view(out.data() + nameStart, nameLen))) {
    // A void element shows no contents, but they are still computed.
    std::string dropped;
    for (const auto& item : node.Attrs) itemInto(dropped, item);
    out += " />";
    return;
  }
  out += '>';
  for (const auto& item : node.Attrs) itemInto(out, item);
  out += "</";
  out.append(out, nameStart, nameLen);
  out += '>';
}

std::string Render(const HTML& node) {
  std::string out;
  out.reserve(256);
  RenderInto(out, node);
  return out;
}

std::string RenderRoot(const HTML& root) { return Render(root); }

std::string subItems(const std::vector<HTML>& nodes) {
  std::string out;
  for (const auto& n : nodes) RenderInto(out, n);
  return out;
}

dangerousContents UnsafeContent(std::string html) {
  return dangerousContents{[html = std::move(html)] { return html; }};
}

}  // namespace goc
