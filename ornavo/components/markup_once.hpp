#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "ornavo/components/component.hpp"
#include "ornavo/goc/html.hpp"
#include "ornavo/goc/render.hpp"

namespace components {

// A part that a component draws the same on every call (a fixed button, a frame's constant
// head), rendered on its first use and then lent to every tree that shows it, so a page copies
// no node of it. The trees borrow the markup: render them while the component holding it lives.
// With the debug flag on, every node must carry a record of its own, so the part is drawn anew.
class MarkupOnce {
 public:
  MarkupOnce() = default;
  // A copy belongs to another component, which renders its own part.
  MarkupOnce(const MarkupOnce&) noexcept {}
  MarkupOnce& operator=(const MarkupOnce&) = delete;

  // The part as an item: make() the first time (or every time while debugging), then the
  // markup it rendered to. make may be called on several threads at once only while debugging.
  template <typename Make>
  goc::Item Get(const Component& component, Make&& make) const {
    if (component.Data.Debug) return goc::Item(make());
    std::call_once(once_, [&] { markup_ = goc::Render(make()); });
    return goc::Item(goc::UnsafeStaticContent(markup_));
  }

 private:
  mutable std::once_flag once_;
  mutable std::string markup_;
};

}  // namespace components
