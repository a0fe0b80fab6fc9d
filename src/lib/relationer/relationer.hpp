#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/lib/fetcher/fetcher_mod.hpp"
#include "src/lib/relationer/entity.hpp"
#include "src/lib/relationer/relationer_mod.hpp"

namespace relationer {

// The steps every relation load shares.
struct Relationer {
  // The distinct non-empty texts, in the order they first appear.
  std::vector<std::string> GetUniqueIds(const std::vector<std::string>& ids) const;

  // The distinct non-empty ids of the entities.
  template <class List>
  requires std::derived_from<typename List::value_type::element_type, Entity>
      std::vector<std::string> GetUniqueEntitiesIds(const List& entities)
  const {
    std::vector<std::string> ids;
    ids.reserve(entities.size());
    for (const auto& e : entities) ids.push_back(static_cast<const Entity&>(*e).GetId());
    return GetUniqueIds(ids);
  }

  // A copy of the mod's FetcherMod, so that the read's own filters stay out of the caller's.
  std::optional<fetcher::FetcherMod> GetFetcherMod(const RelationerMod* mod) const {
    if (mod == nullptr) return std::nullopt;
    return mod->FetcherMod;
  }
};

}  // namespace relationer
