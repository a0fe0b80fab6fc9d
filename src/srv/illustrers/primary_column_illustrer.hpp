#pragma once

#include <memory>
#include <tuple>

#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/stringer/entity_stringer.hpp"
#include "src/lib/table/descriptor.hpp"
#include "src/lib/table/role_name.hpp"

namespace illustrers {

// The drawing of a list's primary column; every list presenter holds one, none draws with it
// yet.
template <table::Descriptor E>
struct PrimaryColumnIllustrer {
  std::shared_ptr<stringer::EntityStringer<E>> Stringer;
  std::shared_ptr<kit::Kit> Kit;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{table::RoleName<E, "Stringer">::Value, &Self::Stringer},
                      reflect::Field{"Kit", &Self::Kit}};
  }
};

}  // namespace illustrers
