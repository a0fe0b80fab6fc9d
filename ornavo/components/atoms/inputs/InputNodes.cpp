/*
 * Shared helpers for the input components. They build a self-closing input element, build option
 * elements for a select with the chosen entry marked, append a plain option, and write a double as
 * fixed-point text with a set number of fraction digits. Every node is built through the given
 * component's H.
 */
#include "ornavo/components/atoms/inputs/InputNodes.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "ornavo/goc/KitPanic.hpp"

namespace components::atoms::inputs {
namespace {

// A double has at most this many digits after the point; any further digit is a zero.
constexpr std::int64_t kExactFractionDigits = 1074;
// Far beyond any use; guards against a corrupt precision allocating without bound.
constexpr std::int64_t kMaxPrecision = 10000;

}  // namespace

goc::HTML inputNode(const components::Component& c, goc::Attr attributes) {
  return c.H("input", std::move(attributes), std::vector<std::string>{});
}

std::vector<goc::HTML> optionNodes(const components::Component& c, const SelectOptions& options,
                                   const std::string& selected) {
  std::vector<goc::HTML> nodes;
  nodes.reserve(options.size());
  for (const auto& option : options) {
    if (!option) throw goc::KitPanic("SelectOption is missing");
    goc::Attr attributes{{"value", option->Value}};
    if (option->Value == selected) attributes.Set("selected", "selected");
    if (!option->Data.empty()) attributes.Set("data-options", option->Data);
    nodes.push_back(c.H("option", std::move(attributes), std::vector<std::string>{option->Text}));
  }
  return nodes;
}

void appendOption(SelectOptions& options, std::string value, std::string text) {
  options.push_back(
      std::make_shared<SelectOption>(SelectOption{std::move(value), std::move(text), ""}));
}

// Non-finite values get fixed words before any formatting. Precision is checked only against its
// upper bound; a negative one asks for the shortest fixed text that reads back as the same double.
std::string fixedDecimal(double value, std::int64_t precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  if (precision > kMaxPrecision) throw goc::KitPanic("decimal precision out of range");
  // Sign, 309 integer digits, the point and every exact fraction digit fit.
  std::array<char, 400 + kExactFractionDigits> buf{};
  std::to_chars_result res{};
  if (precision < 0) {
    res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
  } else {
    // Asks to_chars for at most 1074 digits. For example, precision 1080 prints 1074 digits, and
    // the last six come from the padding below.
    const int exact = static_cast<int>(std::min(precision, kExactFractionDigits));
    res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, exact);
  }
  // to_chars fails only when the buffer is too small; that case raises rather than returning
  // partial text.
  if (res.ec != std::errc{}) throw goc::KitPanic("decimal value cannot be written");
  std::string text(buf.data(), res.ptr);
  if (precision > kExactFractionDigits)
    text.append(static_cast<std::size_t>(precision - kExactFractionDigits), '0');
  return text;
}

}  // namespace components::atoms::inputs
