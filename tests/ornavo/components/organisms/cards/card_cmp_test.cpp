/*
 * Checks CardCmp built on a bare Component. The three card forms are compared as whole strings: a
 * padded show card, a simple card with a title bar, and a card drawn from a CardMod. Status names
 * map to top-border classes only when they match exactly. A button area is drawn only inside a
 * header.
 */
#include <gtest/gtest.h>

#include "ornavo/components/organisms/cards/card_cmp.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::organisms::cards::CardCmp;
using components::organisms::cards::CardMod;
using goc::Render;

// Each call makes a fresh Component, so no card shares state with another test.
CardCmp card() {
  return CardCmp{std::make_shared<components::Component>()};
}

// The outer box classes every card starts with; variants append their classes after it.
constexpr const char* kBox = "w-full bg-white border border-gray-200 rounded-lg shadow-sm";

TEST(Card, ShowCardHoldsTheContentAlone) {
  // ShowCard appends px-10 py-7 to the box and puts the content directly inside it.
  EXPECT_EQ(Render(card().ShowCard(goc::H("p", "x"))),
            std::string("<div class='") + kBox + " px-10 py-7'><p>x</p></div>");
}

TEST(Card, SimpleCardHasATitleBar) {
  const std::string bar =
      "<div class='px-3 py-4 flex justify-between items-center border-b border-gray-200'>"
      "<h2 class='text-lg font-semibold text-gray-800'>";
  EXPECT_EQ(
      Render(card().SimpleCard("Event <1>", goc::H("p"))),
      std::string("<div class='") + kBox + "'>" + bar + "Event &lt;1&gt;</h2></div><p></p></div>");
  // An empty title still draws the h2, and an empty HTML body adds nothing after the title bar.
  EXPECT_EQ(Render(card().SimpleCard("", goc::HTML{})),
            std::string("<div class='") + kBox + "'>" + bar + "</h2></div></div>");
}

TEST(Card, StatusBorders) {
  struct Case {
    const char* status;
    std::string css;
  } cases[] = {{"error", " border-t-4 border-t-red-600"},
               {"no_data", " border-t-4 border-t-gray-600"},
               {"success", " border-t-4 border-t-green-600"},
               {"warning", " border-t-4 border-t-yellow-600"},
               {"Error", ""},
               {"failure", ""},
               {"", ""}};
  for (const auto& c : cases) {
    CardMod mod;
    mod.Status = c.status;
    // FullBodyControl leaves the card as just the outer div, so only the status classes differ
    // between cases.
    mod.FullBodyControl = true;
    EXPECT_EQ(Render(card().H(mod)), std::string("<div class='") + kBox + c.css + "'></div>")
        << c.status;
  }
}

TEST(Card, ButtonAreaOnlyInsideTheTitleBar) {
  CardMod mod;
  mod.HasButtonArea = true;
  mod.ButtonArea = goc::H("button", "Go");
  // Without HasHeader there is no title bar to hold the button area, so the button is not drawn
  // even though HasButtonArea is set.
  EXPECT_EQ(Render(card().H(mod)).find("Go"), std::string::npos);
  mod.HasHeader = true;
  // Once a header exists, the button area follows the h2 inside the title bar.
  EXPECT_NE(Render(card().H(mod)).find("</h2><button>Go</button></div>"), std::string::npos);
}

}  // namespace
