/*
 * Text helpers shared by cells: timeText expands a small percent layout over an instant's civil
 * fields, padding numbers with appendPadded, and openTextLink makes the link that passes a text to
 * the page's modal.
 */
#include "ornavo/components/atoms/cells/cell_texts.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace components::atoms::cells {
namespace {

// Pads the digits after the sign: -5 at width 2 gives "-05", while 12345 at width 4 stays whole.
void appendPadded(std::string& out, std::int64_t number, int width) {
  std::string digits = std::to_string(number);
  if (number < 0) {
    out += '-';
    digits.erase(0, 1);
  }
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

std::string timeText(const tempo::Instant& value, std::string_view layout) {
  const tempo::Civil t = value.Local();
  std::string out;
  out.reserve(layout.size() + 8);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    // A final lone percent has no letter after it, so "50%" is copied unchanged.
    if (layout[i] != '%' || i + 1 == layout.size()) {
      out += layout[i];
      continue;
    }
    // This ++i lands on the letter; the loop's own ++i then steps past it.
    switch (layout[++i]) {
      case 'd':
        appendPadded(out, t.Day, 2);
        break;
      case 'm':
        appendPadded(out, t.Month, 2);
        break;
      case 'Y':
        appendPadded(out, t.Year, 4);
        break;
      case 'H':
        appendPadded(out, t.Hour, 2);
        break;
      case 'M':
        appendPadded(out, t.Minute, 2);
        break;
      case 'S':
        appendPadded(out, t.Second, 2);
        break;
      case '%':
        out += '%';
        break;
      // Unknown letters keep their percent: "%x" stays "%x".
      default:
        out += '%';
        out += layout[i];
    }
  }
  return out;
}

goc::HTML openTextLink(const components::Component& component, std::string text) {
  return component.H("a",
                     goc::Attr{{"class", "underline cursor-pointer"},
                               {"onclick", "showTextIntoModal(this)"},
                               {"data-text", std::move(text)}},
                     "Open text");
}

}  // namespace components::atoms::cells
