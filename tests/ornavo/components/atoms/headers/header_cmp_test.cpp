/*
 * Checks the heading atom from the default kit. The H1 and H2 presets, and the generic H given a
 * level, each render an h element whose tag, aria-level and text-size class follow the level, with
 * the text HTML-escaped. Levels outside one to three throw a KitPanic.
 */
#include <gtest/gtest.h>

#include "ornavo/kit.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::atoms::headers::HeaderMod;
using goc::Render;

TEST(Header, PresetsAndLevels) {
  auto header = ornavo::New().Atoms.Headers.Header;
  EXPECT_EQ(Render(header->H1("a<b")),
            "<h1 aria-level='1' class='text-xl font-semibold text-gray-800' role='heading'>"
            "a&lt;b</h1>");
  EXPECT_EQ(Render(header->H2("Gardens")),
            "<h2 aria-level='2' class='text-lg font-semibold text-gray-800' role='heading'>"
            "Gardens</h2>");
  EXPECT_EQ(Render(header->H(HeaderMod{"", 3})),
            "<h3 aria-level='3' class='text-base font-semibold text-gray-800' role='heading'>"
            "</h3>");
}

TEST(Header, UnknownLevelRaises) {
  auto header = ornavo::New().Atoms.Headers.Header;
  // Zero, four, a negative and a far-off level must each throw; reaching ADD_FAILURE means H
  // returned normally for that level.
  for (std::int64_t level : {0, 4, -1, 10}) {
    try {
      header->H(HeaderMod{"x", level});
      ADD_FAILURE() << "no raise for level " << level;
    } catch (const goc::KitPanic& e) {
      EXPECT_STREQ(e.what(), "Unknown header level");
    }
  }
}

}  // namespace
