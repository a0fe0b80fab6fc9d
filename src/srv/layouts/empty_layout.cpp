#include "src/srv/layouts/empty_layout.hpp"

#include <utility>

namespace layouts {

namespace {

goc::HTML script(std::string src) {
  return goc::H("script", goc::Attr{{"src", std::move(src)}});
}

goc::HTML stylesheet(std::string href) {
  return goc::H("link", goc::Attr{{"href", std::move(href)}, {"rel", "stylesheet"}});
}

// The style sheets by environment: the in-browser class compiler while developing, the
// compiled sheet otherwise.
goc::HTML head(const config::Config& config) {
  goc::HTML node =
      goc::H("head", goc::H("meta", goc::Attr{{"charset", "UTF-8"}}),
             goc::H("meta", goc::Attr{{"content", "ie-edge"}, {"http-equiv", "X-UA-Compatible"}}),
             goc::H("title", "Tavoro"));
  if (config.IsDevOrTestEnv()) {
    node.Attrs.emplace_back(script("/assets-kit/libs/tailwind_play_3_4_4.js?disableWarnings=true"));
    node.Attrs.emplace_back(script("/assets-kit/js/tailwind_config.js"));
  } else {
    node.Attrs.emplace_back(stylesheet("/assets-kit/css/output.css"));
  }
  node.Attrs.emplace_back(stylesheet("/assets-kit/css/ds.css"));
  node.Attrs.emplace_back(
      goc::H("script", goc::Attr{{"defer", ""}, {"src", "/assets-kit/libs/alpine.3.8.1.min.js"}}));
  return node;
}

}  // namespace

goc::HTML EmptyLayout::H(goc::HTML body) const {
  return goc::H("html", goc::Attr{{"lang", "en"}}, head(*Config), std::move(body));
}

}  // namespace layouts
