#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/datetime_input_mod.hpp"
#include "base/tempo/instant.hpp"

namespace components::atoms::inputs {

struct DatetimeInputCmp {
  std::shared_ptr<const components::Component> Component;

  // value is already in the form the browser's date-time box reads.
  goc::HTML DatetimeInput(std::string name, std::string value) const;
  // value read in its own zone as year-month-day, "T", hours:minutes:seconds; the zero time
  // gives 0001-01-01T00:00:00.
  goc::HTML DatetimeInput(std::string name, const tempo::Instant& value) const;
  goc::HTML H(const DatetimeInputMod& mod) const;
};

// The text a date-time box carries for value.
std::string DatetimeInputValue(const tempo::Instant& value);

}  // namespace components::atoms::inputs
