/*
 * Tests EntityStringer. A garden turns into its Name, through ToString on a pointer or
 * MustToString on a reference. A null pointer gives an empty string, and so does an Event with
 * only What set.
 */
#include "src/lib/stringer/entity_stringer.hpp"

#include <gtest/gtest.h>

#include "src/mdl/event.hpp"
#include "src/mdl/garden.hpp"

TEST(EntityStringer, GivesTheNameAndEmptyForNoEntityOrNoName) {
  stringer::EntityStringer<mdl::Garden> gardens;
  auto g = std::make_shared<mdl::Garden>();
  g->Name = "Big Tomato";
  EXPECT_EQ(gardens.ToString(g), "Big Tomato");
  EXPECT_EQ(gardens.MustToString(*g), "Big Tomato");
  EXPECT_EQ(gardens.ToString(std::shared_ptr<mdl::Garden>{}), "");

  mdl::Event e;
  e.What = "create_garden";
  EXPECT_EQ(stringer::EntityStringer<mdl::Event>{}.ToString(e), "");
}
