#pragma once

#include "ornavo/kit.hpp"

namespace kit {

// The program's handle on the component kit: the kit record under the same paths
// (Kit.Atoms.Inputs.TextInput, Kit.Organisms.Tables.Table, ...).
struct Kit : ornavo::Kit {
  Kit() = default;
  explicit Kit(ornavo::Kit k) : ornavo::Kit(std::move(k)) {}
};

}  // namespace kit

namespace kit {
// A handle on a freshly made kit.
Kit Make();
}  // namespace kit
