/*
 * Builds the home page's grid of count cards from a fixed table in which each entry pairs a name,
 * an AppUrler list-page method and the response member holding that count. H puts the cards in a
 * kit container with responsive column classes. gridItems walks the table in order, calling each
 * list method with no query pairs and reading its count from out.Response. gridCard then turns
 * each entry into a plain anchor.
 */
#include "src/srv/sections/home/grid_section.hpp"

#include <array>

namespace sections::home {

namespace {

using ListPage = std::string (urlers::AppUrler::*)(const urlers::AppUrler::Pairs&) const;

// Pointers to members let one loop serve every kind: List is called on the shared AppUrler and
// Count is read from out.Response.
struct Card {
  const char* Name;
  ListPage List;
  std::int64_t maes::HomeMaeOutRes::*Count;
};

// Table order is the on-screen order. Adding a kind means adding an entry here, and the count
// member it names must exist in HomeMaeOutRes or this will not compile.
constexpr std::array<Card, 7> kCards{{
    {"Gardens", &urlers::AppUrler::ListGardens, &maes::HomeMaeOutRes::GardenCount},
    {"Garden Tasks", &urlers::AppUrler::ListGardenTasks, &maes::HomeMaeOutRes::GardenTaskCount},
    {"Plants", &urlers::AppUrler::ListPlants, &maes::HomeMaeOutRes::PlantCount},
    {"Plant Tasks", &urlers::AppUrler::ListPlantTasks, &maes::HomeMaeOutRes::PlantTaskCount},
    {"Plantations", &urlers::AppUrler::ListPlantations, &maes::HomeMaeOutRes::PlantationCount},
    {"Seed Programs", &urlers::AppUrler::ListSeedPrograms,
     &maes::HomeMaeOutRes::SeedProgramCount},
    {"Users", &urlers::AppUrler::ListUsers, &maes::HomeMaeOutRes::UserCount},
}};

}  // namespace

goc::HTML GridSection::H(const maes::HomeMaeOut& out) const {
  return goc::H("section", goc::Nodes{Kit->Component->Dcs(
                               "grid grid-cols-1 md:grid-cols-3 lg:grid-cols-4 gap-4",
                               gridItems(out))});
}

goc::Nodes GridSection::gridItems(const maes::HomeMaeOut& out) const {
  goc::Nodes cards;
  cards.reserve(kCards.size());
  for (const Card& card : kCards) {
    // Empty pairs give the bare list URL, so each card opens the unfiltered list.
    cards.push_back(gridCard(card.Name, ((*AppUrler).*card.List)({}), out.Response.*card.Count));
  }
  return cards;
}

// Plain nodes, not the kit's: the card is one link around its name and count.
goc::HTML GridSection::gridCard(const std::string& name, const std::string& url,
                                std::int64_t count) const {
  const goc::HTML figures =
      goc::H("div", goc::Attr{{"class", "flex flex-row items-baseline space-x-2"}},
             goc::H("div", goc::Attr{{"class", "text-xl"}}, name),
             goc::H("div", goc::Attr{{"class", "text-scale-6 text font-medium"}},
                    std::to_string(count)));
  return goc::H(
      "a",
      goc::Attr{{"class", "bg-scale-0 rounded-lg shadow flex flex-col cursor-pointer"},
                {"href", url}},
      goc::H("div", goc::Attr{{"class", "my-5 mx-6  flex flex-row space-x-4 items-center"}},
             figures));
}

}  // namespace sections::home
