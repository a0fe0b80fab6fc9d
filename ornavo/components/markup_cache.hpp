#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "ornavo/components/component.hpp"
#include "ornavo/goc/html.hpp"
#include "ornavo/goc/render.hpp"

namespace components {

// Adds a text to a cache key, its length before it, so that no two lists of texts make the same
// key.
inline void AppendKeyText(std::string& key, std::string_view text) {
  key += std::to_string(text.size());
  key += ':';
  key += text;
}

// Parts that a component draws the same for the same inputs (a table's filter choice for one
// set of filters), each rendered once per key and then lent to every tree that shows it. Keeps
// at most kMaxKeys parts; beyond them parts are drawn anew. The trees borrow the markup: render
// them while the component holding it lives. Drawn anew every time while debugging.
class MarkupCache {
 public:
  static constexpr std::size_t kMaxKeys = 64;

  MarkupCache() = default;
  // A copy belongs to another component, which renders its own parts.
  MarkupCache(const MarkupCache&) noexcept {}
  MarkupCache& operator=(const MarkupCache&) = delete;

  // The part for key as an item: make() the first time, then the markup it rendered to. key
  // must name everything the part is drawn from.
  template <typename Make>
  goc::Item Get(const Component& component, const std::string& key, Make&& make) const {
    if (component.Data.Debug) return goc::Item(make());
    {
      std::shared_lock lock(mutex_);
      if (auto it = parts_.find(key); it != parts_.end())
        return goc::Item(goc::UnsafeStaticContent(it->second));
    }
    std::string markup = goc::Render(make());
    std::unique_lock lock(mutex_);
    if (auto it = parts_.find(key); it != parts_.end())
      return goc::Item(goc::UnsafeStaticContent(it->second));
    if (parts_.size() >= kMaxKeys) return goc::Item(goc::UnsafeContent(std::move(markup)));
    // Map entries never move: the markup stays where the trees borrow it.
    return goc::Item(
        goc::UnsafeStaticContent(parts_.emplace(key, std::move(markup)).first->second));
  }

 private:
  mutable std::shared_mutex mutex_;
  mutable std::map<std::string, std::string, std::less<>> parts_;
};

}  // namespace components
