#pragma once

#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "ornavo/goc/nodes.hpp"
#include "ornavo/goc_debug/debugging.hpp"

namespace components {

// An element name together with the position of the code that names it, so that H can tell
// where a node was built without the caller passing anything more.
struct ElAt {
  goc::Tag el;
  std::source_location where;
  template <typename S>
    requires std::is_constructible_v<goc::Tag, S&&>
  ElAt(S&& name, std::source_location loc = std::source_location::current())
      : el(std::forward<S>(name)), where(loc) {}
};

struct ComponentData {
  bool Debug = false;
};

// The element-building vocabulary shared by every component object of the kit. With the debug
// flag on, every node built through H carries a debug record as its last item.
class Component {
 public:
  using HTML = goc::HTML;
  using Attr = goc::Attr;
  using Texts = std::vector<std::string>;
  using Nodes = goc::Nodes;

  ComponentData Data;

  template <typename... Items>
  HTML H(ElAt el, Items&&... items) const {
    HTML node = goc::H(std::move(el.el), std::forward<Items>(items)...);
    if (Data.Debug) node.Attrs.emplace_back(goc_debug::DebugInfo(el.where));
    return node;
  }

  HTML C(goc::Tag el) const { return H(std::move(el)); }
  HTML Cc(goc::Tag el, goc::Text css) const;
  HTML Cv(goc::Tag el, Texts values) const;
  HTML Ccv(goc::Tag el, goc::Text css, Texts values) const;
  HTML Cs(goc::Tag el, Nodes components) const;
  HTML Ccs(goc::Tag el, goc::Text css, Nodes components) const;
  HTML Ca(goc::Tag el, Attr attributes) const;
  HTML Cas(goc::Tag el, Attr attributes, Nodes components) const;
  HTML Cav(goc::Tag el, Attr attributes, Texts values) const;
  HTML Dc(goc::Text css) const;
  HTML Dv(Texts values) const;
  HTML Dcv(goc::Text css, std::string value) const;
  HTML Ds(Nodes components) const;
  HTML Dcs(goc::Text css, Nodes components) const;
  HTML Das(Attr attributes, Nodes components) const;
  HTML W(goc::Text css, Nodes components) const { return Dcs(std::move(css), std::move(components)); }
  HTML Wrap(goc::Text css, Nodes components) const {
    return Dcs(std::move(css), std::move(components));
  }
  HTML Wa(Attr attributes, Nodes components) const {
    return Das(std::move(attributes), std::move(components));
  }
  HTML Ti(goc::Text condition, HTML component) const;
  HTML Tf(goc::Text condition, HTML component) const;
};

}  // namespace components
