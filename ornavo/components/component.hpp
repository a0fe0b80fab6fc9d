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
  std::string el;
  std::source_location where;
  template <typename S>
    requires std::is_constructible_v<std::string, S&&>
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

  HTML C(std::string el) const { return H(std::move(el)); }
  HTML Cc(std::string el, std::string css) const;
  HTML Cv(std::string el, Texts values) const;
  HTML Ccv(std::string el, std::string css, Texts values) const;
  HTML Cs(std::string el, Nodes components) const;
  HTML Ccs(std::string el, std::string css, Nodes components) const;
  HTML Ca(std::string el, Attr attributes) const;
  HTML Cas(std::string el, Attr attributes, Nodes components) const;
  HTML Cav(std::string el, Attr attributes, Texts values) const;
  HTML Dc(std::string css) const;
  HTML Dv(Texts values) const;
  HTML Dcv(std::string css, std::string value) const;
  HTML Ds(Nodes components) const;
  HTML Dcs(std::string css, Nodes components) const;
  HTML Das(Attr attributes, Nodes components) const;
  HTML W(std::string css, Nodes components) const { return Dcs(std::move(css), std::move(components)); }
  HTML Wrap(std::string css, Nodes components) const {
    return Dcs(std::move(css), std::move(components));
  }
  HTML Wa(Attr attributes, Nodes components) const {
    return Das(std::move(attributes), std::move(components));
  }
  HTML Ti(std::string condition, HTML component) const;
  HTML Tf(std::string condition, HTML component) const;
};

}  // namespace components
