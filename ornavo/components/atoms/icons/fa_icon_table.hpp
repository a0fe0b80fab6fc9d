#pragma once

#include <span>

#include "ornavo/components/atoms/icons/icon_entry.hpp"

namespace components::atoms::icons {

// The solid icon set, sorted by name in byte order. Constant data built into the program.
std::span<const IconEntry> faIconTable() noexcept;
// The icons drawn by the atom itself ahead of the table, sorted by name.
std::span<const IconEntry> builtinIconTable() noexcept;

}  // namespace components::atoms::icons
