#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

#include "src/lib/error/error.hpp"
#include "src/lib/hydrator/hydrator.hpp"
#include "src/lib/relationer/entity_relationer.hpp"

namespace hydrator {

// Decides which relations of E to load, from the paths of a mod or from a preset, and loads
// each through E's relationer at most once, in the order of E::relations().
template <table::Descriptor E>
struct EntityHydrator {
  using Entity = E;
  using List = fetcher::List<E>;

  std::shared_ptr<relationer::EntityRelationer<E>> Relationer;
  std::shared_ptr<hydrator::Hydrator> Hydrator;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{table::RoleName<E, "Relationer">::Value, &Self::Relationer},
                      reflect::Field{"Hydrator", &Self::Hydrator}};
  }

  // Loads every relation whose one-name path the mod holds; longer paths and names E does
  // not have are ignored. Stops at the first read that reports an error and returns it.
  fault::ErrorPtr Many(const ctx::Context& c, const List& entities, const HydratorMod& mod) const {
    return many(c, entities, mod, std::make_index_sequence<relationer::RelationCount<E>()>{});
  }

  fault::ErrorPtr One(const ctx::Context& c, const std::shared_ptr<E>& entity,
                      const HydratorMod& mod) const {
    return Many(c, List{entity}, mod);
  }

  // The preset's relations ("list" and "show": every reference the record holds by its own
  // foreign key) added to the mod, or a new one; raises "Invalid preset" for any other preset.
  fault::ErrorPtr ManyViaPreset(const ctx::Context& c, const List& entities,
                                std::string_view preset,
                                std::shared_ptr<HydratorMod> mod = nullptr) const {
    auto m = Hydrator->ModDefaulting(std::move(mod));
    presetSwitch(preset, *m);
    return Many(c, entities, *m);
  }

  fault::ErrorPtr OneViaPreset(const ctx::Context& c, const std::shared_ptr<E>& entity,
                               std::string_view preset,
                               std::shared_ptr<HydratorMod> mod = nullptr) const {
    return ManyViaPreset(c, List{entity}, preset, std::move(mod));
  }

  void presetSwitch(std::string_view preset, HydratorMod& mod) const {
    if (preset != "list" && preset != "show") erro::P(erro::N("Invalid preset"));
    std::apply(
        [&](auto... relation) {
          ((relation.kHasMany ? void() : mod.AddHydratingPath({relation.Name})), ...);
        },
        relationer::RelationsOf<E>());
  }

 private:
  template <std::size_t... I>
  fault::ErrorPtr many(const ctx::Context& c, const List& entities, const HydratorMod& mod,
                       std::index_sequence<I...>) const {
    fault::ErrorPtr err;
    ((err = err ? err : load<I>(c, entities, mod)), ...);
    return err;
  }

  template <std::size_t I>
  fault::ErrorPtr load(const ctx::Context& c, const List& entities, const HydratorMod& mod) const {
    if (!mod.Contains({std::get<I>(relationer::RelationsOf<E>()).Name})) return nullptr;
    return Relationer->template Hydrate<I>(c, entities);
  }
};

}  // namespace hydrator
