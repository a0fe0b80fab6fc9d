/*
 * Tests how a garden search result is drawn: the escaped name, followed by a kind line that adds
 * each scope entry's label after ", in ". It also checks KindLine for every model, which turns the
 * model name into spaced words after "as".
 */
#include "src/srv/illustrers/search_illustrer.hpp"

#include <gtest/gtest.h>

#include "src/srv/illustrers/garden/garden_search_illustrer.hpp"
#include "src/srv/illustrers/garden/garden_search_illustrer_mod.hpp"
#include "src/srv/illustrers/garden_task/garden_task_search_illustrer.hpp"
#include "src/srv/illustrers/seed_program/seed_program_search_illustrer.hpp"
#include "src/srv/illustrers/user/user_search_illustrer.hpp"
#include "tests/src/srv/presenters/services.hpp"

TEST(SearchIllustrerTest, DrawsTheNameBesideTheKindLine) {
  presenters_test::Services s;
  illustrers::GardenSearchIllustrerMod mod;
  mod.Entity = std::make_shared<mdl::Garden>();
  mod.Entity->Name = "Big <Tomato>";
  searcher::SearchValue row;
  // The illustrer reads the row through this pointer, so the scope set on row at 681 reaches the
  // second drawing too.
  mod.Value = &row;
  EXPECT_EQ(presenters_test::Html(s.Illustrer<mdl::Garden>()->Act(ctx::Background(), mod)),
            "<div class='flex flex-row space-x-1'><span>Big &lt;Tomato&gt;</span>"
            "<div class='text-scale-7 italic'>as Garden</div></div>");

  // No entity: an empty name; scope entries add their labels.
  illustrers::GardenSearchIllustrerMod bare;
  // The scope labels are joined with nothing between them, so "North" and "Bed" print as
  // "NorthBed".
  row.Scope = {
      std::make_shared<searcher::ScopeItem>(searcher::ScopeItem{"garden_id", "3", "North"}),
      std::make_shared<searcher::ScopeItem>(searcher::ScopeItem{"plant_id", "4", "Bed"})};
  bare.Value = &row;
  // Without an entity the name span is empty, but the kind line is still drawn.
  EXPECT_EQ(presenters_test::Html(s.Illustrer<mdl::Garden>()->Act(ctx::Background(), bare)),
            "<div class='flex flex-row space-x-1'><span></span>"
            "<div class='text-scale-7 italic'>as Garden, in NorthBed</div></div>");
}

TEST(SearchIllustrerTest, KindLinesOfEveryKind) {
  EXPECT_EQ(illustrers::KindLine<mdl::Garden>(), "as Garden");
  EXPECT_EQ(illustrers::KindLine<mdl::GardenTask>(), "as Garden Task");
  EXPECT_EQ(illustrers::KindLine<mdl::Plant>(), "as Plant");
  EXPECT_EQ(illustrers::KindLine<mdl::PlantTask>(), "as Plant Task");
  EXPECT_EQ(illustrers::KindLine<mdl::Plantation>(), "as Plantation");
  EXPECT_EQ(illustrers::KindLine<mdl::SeedProgram>(), "as Seed Program");
  EXPECT_EQ(illustrers::KindLine<mdl::User>(), "as User");
}
