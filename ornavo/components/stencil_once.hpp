#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "ornavo/components/component.hpp"
#include "ornavo/goc/html.hpp"
#include "ornavo/goc/stencil.hpp"

namespace components {

// A part that a component draws the same on every call but for a few texts (a row's id, its
// links): drawn once with markers for those texts and then filled in for each call (see
// goc::Stencil), so a table's rows copy no node of it. The trees borrow the stencil's markup:
// render them while the component holding it lives. Drawn anew every time while debugging
// (every node must carry a record of its own), for an empty text (a part may leave out what it
// would show of it), and when the part cannot be cut at its texts.
class StencilOnce {
 public:
  StencilOnce() = default;
  // A copy belongs to another component, which cuts its own stencil.
  StencilOnce(const StencilOnce&) noexcept {}
  StencilOnce& operator=(const StencilOnce&) = delete;

  // draw(texts...) draws the part, a node, from texts given as std::string.
  template <typename Draw, typename... Texts>
  goc::HTML Get(const Component& component, Draw&& draw, const Texts&... texts) const {
    static_assert(sizeof...(Texts) <= goc::Stencil::kMaxHoles);
    const bool anyEmpty = (std::string_view(texts).empty() || ...);
    if (component.Data.Debug || anyEmpty) return draw(std::string(texts)...);
    std::call_once(once_, [&] { cut(draw, std::index_sequence_for<Texts...>{}); });
    if (!stencil_.usable()) return draw(std::string(texts)...);
    return stencil_.Fill({std::string_view(texts)...});
  }

 private:
  template <typename Draw, std::size_t... I>
  void cut(Draw& draw, std::index_sequence<I...>) const {
    stencil_ = goc::Stencil(draw(goc::Stencil::Marker(I)...), sizeof...(I));
  }

  mutable std::once_flag once_;
  mutable goc::Stencil stencil_;
};

// Stencils of several parts, one per key (the parts of each kind's rows), cut on first use. Keeps
// at most kMaxKeys of them; beyond them parts are drawn anew.
class StencilCache {
 public:
  static constexpr std::size_t kMaxKeys = 64;

  StencilCache() = default;
  // A copy belongs to another component, which cuts its own stencils.
  StencilCache(const StencilCache&) noexcept {}
  StencilCache& operator=(const StencilCache&) = delete;

  // As StencilOnce::Get, with the stencil of key. key must name everything the part is drawn
  // from but the texts.
  template <typename Draw, typename... Texts>
  goc::HTML Get(const Component& component, std::string_view key, Draw&& draw,
                const Texts&... texts) const {
    if (const StencilOnce* stencil = find(key)) return stencil->Get(component, draw, texts...);
    return draw(std::string(texts)...);
  }

 private:
  // The stencil of key, made when it is new; null when the cache is full.
  const StencilOnce* find(std::string_view key) const {
    {
      std::shared_lock lock(mutex_);
      if (auto it = stencils_.find(key); it != stencils_.end()) return it->second.get();
    }
    std::unique_lock lock(mutex_);
    if (auto it = stencils_.find(key); it != stencils_.end()) return it->second.get();
    if (stencils_.size() >= kMaxKeys) return nullptr;
    return stencils_.emplace(std::string(key), std::make_unique<StencilOnce>()).first->second.get();
  }

  mutable std::shared_mutex mutex_;
  mutable std::map<std::string, std::unique_ptr<StencilOnce>, std::less<>> stencils_;
};

}  // namespace components
