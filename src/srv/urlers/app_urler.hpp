/*
 * Builds the address of each "/app" page as a string: a few fixed pages, then seven pages per
 * entity kind stamped out by a macro. Every public method is a const one-liner that hands a
 * literal path to one of two static helpers, page for plain addresses and withId for those that
 * name a record. The class has no fields, so its methods depend only on their arguments.
 */
#pragma once

#include <string>
#include <vector>

#include "src/lib/urler/url_param.hpp"

namespace urlers {

// Builds the address of every page of the "/app" group. Operations of one entity that name a
// record take its id first; every operation takes extra query pairs last.
class AppUrler {
 public:
  using Pairs = std::vector<urler::UrlParam>;

  std::string Home(const Pairs& p = {}) const { return page("/app/", p); }
  std::string DisplayWeatherForecast(const Pairs& p = {}) const {
    return page("/app/display-weather-forecast", p);
  }
  std::string SeeRenewOrders(const Pairs& p = {}) const { return page("/app/see-renew-orders", p); }
  std::string PerformRenewOrders(const Pairs& p = {}) const {
    return page("/app/perform-renew-orders", p);
  }

// The seven pages of one entity kind, from its operation names and path words.
#define URLERS_ENTITY_PAGES(Name, Names, word, words)                          \
  std::string List##Names(const Pairs& p = {}) const {                         \
    return page("/app/list-" words, p);                                        \
  }                                                                            \
  std::string New##Name(const Pairs& p = {}) const {                           \
    return page("/app/new-" word, p);                                          \
  }                                                                            \
  std::string Create##Name(const Pairs& p = {}) const {                        \
    return page("/app/create-" word, p);                                       \
  }                                                                            \
  std::string Show##Name(const std::string& id, const Pairs& p = {}) const {   \
    return withId("/app/show-" word, "id", id, p);                             \
  }                                                                            \
  std::string Edit##Name(const std::string& id, const Pairs& p = {}) const {   \
    return withId("/app/edit-" word, "form[id]", id, p);                       \
  }                                                                            \
  std::string Update##Name(const std::string& id, const Pairs& p = {}) const { \
    return withId("/app/update-" word, "form[id]", id, p);                     \
  }                                                                            \
  std::string Delete##Name(const std::string& id, const Pairs& p = {}) const { \
    return withId("/app/delete-" word, "id", id, p);                           \
  }

  // Show and Delete send the id under the key "id", while Edit and Update send it under
  // "form[id]"; so EditPlant("9", extra) yields a query whose first pair is form[id]=9, followed
  // by the pairs in extra.
  URLERS_ENTITY_PAGES(Garden, Gardens, "garden", "gardens")
  URLERS_ENTITY_PAGES(GardenTask, GardenTasks, "garden-task", "garden-tasks")
  URLERS_ENTITY_PAGES(Plant, Plants, "plant", "plants")
  URLERS_ENTITY_PAGES(PlantTask, PlantTasks, "plant-task", "plant-tasks")
  URLERS_ENTITY_PAGES(Plantation, Plantations, "plantation", "plantations")
  URLERS_ENTITY_PAGES(SeedProgram, SeedPrograms, "seed-program", "seed-programs")
  URLERS_ENTITY_PAGES(User, Users, "user", "users")
#undef URLERS_ENTITY_PAGES

 private:
  // Static because it reads no member; the result is path with the text urler::Params makes from p
  // appended.
  static std::string page(const char* path, const Pairs& p);
  // Copies into a new vector reserved for p.size() + 1 entries, with the id pair first, so the id
  // always leads the query even when p holds the same key.
  static std::string withId(const char* path, const char* idKey, const std::string& id,
                            const Pairs& p);
};

}  // namespace urlers
