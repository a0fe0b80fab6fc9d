/*
 * Maps each entity kind, through an explicit specialization of KindPages, to the AppUrler members
 * that produce its list, new, show, edit and delete addresses. Each specialization also holds the
 * kind's singular title, its plural list label and the field names its detail card shows. Callers
 * pick the specialization by kind and call the stored member pointer on an AppUrler, as
 * ListTitleSection does with kNew and RelatedListSection does with kNew and kList. The primary
 * template is declared but never defined, so using a kind with no specialization here fails to
 * compile instead of falling back.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <array>
#include <string_view>

#include "src/mdl/garden.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/mdl/plant.hpp"
#include "src/mdl/plant_task.hpp"
#include "src/mdl/plantation.hpp"
#include "src/mdl/seed_program.hpp"
#include "src/mdl/user.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// The pages of each kind: the page addresses its tables and titles link to, its
// labels and the fields of its detail card.
template <class E>
struct KindPages;

// The k-members are deduced member-function pointers, so each one's type follows whatever AppUrler
// declares. kNew and kList are called with a pairs argument, for example {} for a bare link or a
// single form[key] or filter pair for a pre-set one.
template <>
struct KindPages<mdl::Garden> {
  static constexpr auto kList = &urlers::AppUrler::ListGardens;
  static constexpr auto kNew = &urlers::AppUrler::NewGarden;
  static constexpr auto kShow = &urlers::AppUrler::ShowGarden;
  static constexpr auto kEdit = &urlers::AppUrler::EditGarden;
  static constexpr auto kDelete = &urlers::AppUrler::DeleteGarden;
  // kTitle heads a related sub-table, since RelatedListSection sets mod.Title from it. kListLabel
  // is the plural form and matches the name the home grid card uses for this kind.
  static constexpr std::string_view kTitle = "Garden";
  static constexpr std::string_view kListLabel = "Gardens";
  // The array extent must equal the number of names listed, here 2 for name and picture.
  static constexpr std::array<std::string_view, 2> kCardFields{"name", "picture"};
};

template <>
struct KindPages<mdl::GardenTask> {
  static constexpr auto kList = &urlers::AppUrler::ListGardenTasks;
  static constexpr auto kNew = &urlers::AppUrler::NewGardenTask;
  static constexpr auto kShow = &urlers::AppUrler::ShowGardenTask;
  static constexpr auto kEdit = &urlers::AppUrler::EditGardenTask;
  static constexpr auto kDelete = &urlers::AppUrler::DeleteGardenTask;
  static constexpr std::string_view kTitle = "Garden Task";
  static constexpr std::string_view kListLabel = "Garden Tasks";
  // The card fields are kept in alphabetical order, as they are in every kind here.
  static constexpr std::array<std::string_view, 3> kCardFields{"description", "name", "start_date"};
};

template <>
struct KindPages<mdl::Plant> {
  static constexpr auto kList = &urlers::AppUrler::ListPlants;
  static constexpr auto kNew = &urlers::AppUrler::NewPlant;
  static constexpr auto kShow = &urlers::AppUrler::ShowPlant;
  static constexpr auto kEdit = &urlers::AppUrler::EditPlant;
  static constexpr auto kDelete = &urlers::AppUrler::DeletePlant;
  static constexpr std::string_view kTitle = "Plant";
  static constexpr std::string_view kListLabel = "Plants";
  // There are eight names, so the extent is 8; adding a field means raising it as well.
  static constexpr std::array<std::string_view, 8> kCardFields{
      "data", "description", "exposition", "harvested", "name", "perennial", "reference", "size"};
};

template <>
struct KindPages<mdl::PlantTask> {
  static constexpr auto kList = &urlers::AppUrler::ListPlantTasks;
  static constexpr auto kNew = &urlers::AppUrler::NewPlantTask;
  static constexpr auto kShow = &urlers::AppUrler::ShowPlantTask;
  static constexpr auto kEdit = &urlers::AppUrler::EditPlantTask;
  static constexpr auto kDelete = &urlers::AppUrler::DeletePlantTask;
  static constexpr std::string_view kTitle = "Plant Task";
  static constexpr std::string_view kListLabel = "Plant Tasks";
  static constexpr std::array<std::string_view, 3> kCardFields{"description", "name", "start_date"};
};

template <>
struct KindPages<mdl::Plantation> {
  static constexpr auto kList = &urlers::AppUrler::ListPlantations;
  static constexpr auto kNew = &urlers::AppUrler::NewPlantation;
  static constexpr auto kShow = &urlers::AppUrler::ShowPlantation;
  static constexpr auto kEdit = &urlers::AppUrler::EditPlantation;
  static constexpr auto kDelete = &urlers::AppUrler::DeletePlantation;
  static constexpr std::string_view kTitle = "Plantation";
  static constexpr std::string_view kListLabel = "Plantations";
  static constexpr std::array<std::string_view, 2> kCardFields{"name", "planted_at"};
};

template <>
struct KindPages<mdl::SeedProgram> {
  static constexpr auto kList = &urlers::AppUrler::ListSeedPrograms;
  static constexpr auto kNew = &urlers::AppUrler::NewSeedProgram;
  static constexpr auto kShow = &urlers::AppUrler::ShowSeedProgram;
  static constexpr auto kEdit = &urlers::AppUrler::EditSeedProgram;
  static constexpr auto kDelete = &urlers::AppUrler::DeleteSeedProgram;
  static constexpr std::string_view kTitle = "Seed Program";
  static constexpr std::string_view kListLabel = "Seed Programs";
  static constexpr std::array<std::string_view, 3> kCardFields{"contact", "description", "name"};
};

template <>
struct KindPages<mdl::User> {
  static constexpr auto kList = &urlers::AppUrler::ListUsers;
  static constexpr auto kNew = &urlers::AppUrler::NewUser;
  static constexpr auto kShow = &urlers::AppUrler::ShowUser;
  static constexpr auto kEdit = &urlers::AppUrler::EditUser;
  static constexpr auto kDelete = &urlers::AppUrler::DeleteUser;
  static constexpr std::string_view kTitle = "User";
  static constexpr std::string_view kListLabel = "Users";
  // There is a single card field, so the extent is 1.
  static constexpr std::array<std::string_view, 1> kCardFields{"name"};
};

}  // namespace sections
