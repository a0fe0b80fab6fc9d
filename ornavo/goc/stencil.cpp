/*
 * Draws a node's contents once with markers as the hole texts and splits the output at the markers
 * into pieces, each naming the hole that follows it. Any failed check returns early and leaves
 * usable_ false. Fill copies the kept attributes, then adds each piece as unescaped markup and
 * each hole's value as a Text.
 */
#include "ornavo/goc/stencil.hpp"

#include <utility>

#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace goc {
namespace {

// Whether rendering the items runs anything (a text function, a raw function): such a node
// cannot be drawn once for every use.
bool runsCode(const Items& items);

// Looks into child nodes and lists of nodes; raw content counts only when its Func is set.
bool runsCode(const Item& item) {
  if (item.get_if<TextFunc>()) return true;
  if (const auto* raw = item.get_if<dangerousContents>()) return static_cast<bool>(raw->Func);
  if (const auto* child = item.get_if<HTML>()) return runsCode(child->Attrs);
  if (const auto* children = item.get_if<std::vector<HTML>>()) {
    for (const HTML& c : *children)
      if (runsCode(c.Attrs)) return true;
  }
  return false;
}

bool runsCode(const Items& items) {
  for (const Item& item : items)
    if (runsCode(item)) return true;
  return false;
}

}  // namespace

std::string Stencil::Marker(std::size_t i) {
  // '0' + i stays one digit because i is below 8: Marker(3) ends in '3' and then the marker byte.
  if (i >= kMaxHoles) throw KitPanic("a stencil has at most 8 holes");
  return std::string(
             "\x1f"
             "stencil-hole-") +
         static_cast<char>('0' + i) + '\x1f';
}

Stencil::Stencil(const HTML& node, std::size_t holes) : tag_(node.El), holes_(holes) {
  // tag_ and holes_ are kept even on these early returns; only usable_ tells that the stencil
  // cannot be filled.
  if (holes > kMaxHoles || tag_.empty() || tag_.isVoid() || runsCode(node.Attrs)) return;
  for (const Item& item : node.Attrs) {
    if (item.get_if<Debug>()) return;  // a debug record belongs to one node only
    if (const Attr* a = item.get_if<Attr>()) attributes_.push_back(*a);
  }
  std::vector<std::string> markers;
  for (std::size_t i = 0; i < holes; ++i) markers.push_back(Marker(i));
  // Markers are looked for only in the contents, so a marker byte already in the node's start tag
  // fails the stencil.
  if (node.Attrs.startTag().find('\x1f') != std::string_view::npos) return;

  HTML contents{Tag("div"), {}};
  for (std::size_t i = node.Attrs.contentsBegin(); i < node.Attrs.size(); ++i)
    contents.Attrs.push_back(node.Attrs[i]);
  const std::string whole = Render(contents);
  // Within "<div>...</div>".
  std::string_view rest(whole);
  // 5 and 6 are the lengths of "<div>" and "</div>".
  rest.remove_prefix(5);
  rest.remove_suffix(6);

  std::vector<bool> found(holes, false);
  while (true) {
    // Each round takes the earliest marker of any hole. With none left, at stays npos and hole
    // stays holes, so the last piece takes the rest: with M0 and M1 as the markers, "<a
    // href=M1>M0</a>" gives ("<a href=", 1), (">", 0), ("</a>", 2).
    std::size_t at = std::string_view::npos, hole = holes;
    for (std::size_t i = 0; i < holes; ++i) {
      const std::size_t p = rest.find(markers[i]);
      if (p < at) at = p, hole = i;
    }
    const std::string_view piece = rest.substr(0, at);
    if (piece.find('\x1f') != std::string_view::npos) return;  // a marker cut or changed
    pieces_.push_back(Piece{std::string(piece), hole});
    if (hole == holes) break;
    // A marker met twice gives two pieces naming the same hole, so Fill writes that value twice.
    found[hole] = true;
    rest.remove_prefix(at + markers[hole].size());
  }
  for (bool f : found)
    if (!f) return;
  usable_ = true;
}

HTML Stencil::Fill(std::initializer_list<std::string_view> values) const {
  if (!usable_ || values.size() != holes_) throw KitPanic("a stencil filled with the wrong values");
  HTML node{tag_, {}};
  node.Attrs.reserve(attributes_.size() + 2 * pieces_.size());
  for (const Attr& a : attributes_) node.Attrs.emplace_back(a);
  const std::string_view* value = values.begin();
  for (const Piece& piece : pieces_) {
    // Two markers side by side leave an empty piece, which adds no item.
    if (!piece.Markup.empty()) node.Attrs.emplace_back(UnsafeStaticContent(piece.Markup));
    if (piece.Hole != holes_) node.Attrs.emplace_back(Text(value[piece.Hole]));
  }
  return node;
}

}  // namespace goc
