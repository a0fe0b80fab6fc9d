/*
 * Renders an empty kit "section" and ignores the home response entirely.
 */
#include "src/srv/sections/home/gardens_section.hpp"

namespace sections::home {

goc::HTML GardensSection::H(const maes::HomeMaeOut&) const {
  return Kit->Component->H("section");
}

}  // namespace sections::home
