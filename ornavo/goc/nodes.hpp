#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "ornavo/goc/html.hpp"

namespace goc {

// A list of child nodes. A std::vector built from a braced list copies every element, so a tree
// written as nested braced lists would be copied once per level; built from a braced list, Nodes
// moves the temporaries in instead (named nodes are still copied).
class Nodes : public std::vector<HTML> {
 public:
  // Points at one element of a braced list. The element (a temporary, or a named node) lives
  // until the end of the full expression that builds the list, so the list needs no copy of its
  // own: a temporary is moved once, straight into place.
  struct Arg {
    Arg(HTML&& n) noexcept : moved(&n) {}
    Arg(const HTML& n) noexcept : kept(&n) {}
    HTML* moved = nullptr;
    const HTML* kept = nullptr;
  };

  Nodes() = default;
  Nodes(std::vector<HTML> nodes) : std::vector<HTML>(std::move(nodes)) {}
  Nodes(std::initializer_list<Arg> args) {
    reserve(args.size());
    for (const Arg& a : args) {
      if (a.moved) {
        push_back(std::move(*a.moved));
      } else {
        push_back(*a.kept);
      }
    }
  }
};

}  // namespace goc
