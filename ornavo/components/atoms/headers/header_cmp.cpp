/*
 * Draws headings of levels 1 to 3: levelClass maps the level to its classes, and H turns the same
 * number into the tag name and aria-level, so level 2 gives an h2 with aria-level "2".
 */
#include "ornavo/components/atoms/headers/header_cmp.hpp"

#include "ornavo/goc/kit_panic.hpp"

namespace components::atoms::headers {

using goc::Attr;
using goc::HTML;

namespace {

const char* levelClass(std::int64_t level) {
  switch (level) {
    case 1:
      return "text-xl font-semibold text-gray-800";
    case 2:
      return "text-lg font-semibold text-gray-800";
    case 3:
      return "text-base font-semibold text-gray-800";
    default:
      throw goc::KitPanic("Unknown header level");
  }
}

}  // namespace

HTML HeaderCmp::H1(std::string label) const {
  return H(HeaderMod{std::move(label), 1});
}

HTML HeaderCmp::H2(std::string label) const {
  return H(HeaderMod{std::move(label), 2});
}

HTML HeaderCmp::H(const HeaderMod& mod) const {
  // Looked up first, so a bad level such as 0, the record's default, raises before any markup is
  // made.
  const char* css = levelClass(mod.Level);
  const std::string level = std::to_string(mod.Level);
  return Component->H("h" + level, Attr{{"role", "heading"}, {"class", css}, {"aria-level", level}},
                      mod.Label);
}

}  // namespace components::atoms::headers
