/*
 * Renders a datetime-local input and formats a time value into the text that box reads; the
 * Instant overload formats first, then reuses the string overload.
 */
#include "ornavo/components/atoms/inputs/datetime_input_cmp.hpp"

#include <cstdio>

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

std::string DatetimeInputValue(const tempo::Instant& value) {
  const tempo::Civil t = value.Local();
  // 64 bytes hold the fixed form with room to spare; %04lld pads years below 1000, so year 5
  // writes 0005.
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d",
                static_cast<long long>(t.Year), t.Month, t.Day, t.Hour, t.Minute, t.Second);
  return text;
}

HTML DatetimeInputCmp::DatetimeInput(std::string name, std::string value) const {
  return H(DatetimeInputMod{std::move(name), std::move(value)});
}

HTML DatetimeInputCmp::DatetimeInput(std::string name, const tempo::Instant& value) const {
  return DatetimeInput(std::move(name), DatetimeInputValue(value));
}

HTML DatetimeInputCmp::H(const DatetimeInputMod& mod) const {
  return inputNode(*Component, Attr{{"type", "datetime-local"},
                                    {"class", kBoxedInputClass},
                                    {"name", mod.Name},
                                    {"value", mod.Value}});
}

}  // namespace components::atoms::inputs
