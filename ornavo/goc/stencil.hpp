#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ornavo/goc/attr.hpp"
#include "ornavo/goc/html.hpp"

namespace goc {

// A node drawn once with markers in place of a few texts (an id, a link), its contents cut at
// the markers. Filling it gives the node again with other texts in those places, escaped as
// any text is: a part that is the same in every row of a table but for its ids then costs a
// handful of items instead of a tree of nodes. The filled nodes borrow the stencil's markup:
// render them while the stencil lives.
class Stencil {
 public:
  static constexpr std::size_t kMaxHoles = 8;

  // What stands for hole i while the stencil is drawn: bytes that escaping leaves as they are
  // and that no markup of the kit holds.
  static std::string Marker(std::size_t i);

  Stencil() = default;
  // Cuts node at the markers of holes 0 .. holes - 1. The stencil is usable only when every
  // marker is found in the contents (not in the node's own start tag) and nothing else in the
  // node is worked out while rendering.
  Stencil(const HTML& node, std::size_t holes);

  bool usable() const noexcept { return usable_; }
  std::size_t holes() const noexcept { return holes_; }
  // The node with values in its holes, in marker order; needs a usable stencil and one value
  // per hole.
  HTML Fill(std::initializer_list<std::string_view> values) const;

 private:
  struct Piece {
    std::string Markup;
    std::size_t Hole;  // the hole written after Markup; holes_ for the last piece
  };

  Tag tag_;
  std::vector<Attr> attributes_;
  std::vector<Piece> pieces_;
  std::size_t holes_ = 0;
  bool usable_ = false;
};

}  // namespace goc
