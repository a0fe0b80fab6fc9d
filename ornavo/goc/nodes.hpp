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
  // Holds one element of a braced list; mutable so that the element can be moved out of the
  // list, whose elements are otherwise read-only.
  struct Arg {
    Arg(HTML n) : node(std::move(n)) {}
    mutable HTML node;
  };

  Nodes() = default;
  Nodes(std::vector<HTML> nodes) : std::vector<HTML>(std::move(nodes)) {}
  Nodes(std::initializer_list<Arg> args) {
    reserve(args.size());
    for (const Arg& a : args) push_back(std::move(a.node));
  }
};

}  // namespace goc
