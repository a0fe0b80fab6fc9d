/*
 * Each kind's KindTable specialization is the one place its columns, filters and detail address
 * are set. kColumns is a tuple of differently typed ColumnSpec values built by Col, stamps first;
 * EntityPresenter::Columns copies it in order and WithColumn searches it by key.
 * EntityPresenter::Filters reads kFilters in order, and Cells::Relation calls kShow to link a
 * related entity.
 */
#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <array>
#include <tuple>

#include "src/mdl/garden.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/mdl/plant.hpp"
#include "src/mdl/plant_task.hpp"
#include "src/mdl/plantation.hpp"
#include "src/mdl/seed_program.hpp"
#include "src/mdl/user.hpp"
#include "src/srv/presenters/column_spec.hpp"
#include "src/srv/urlers/app_urler.hpp"

// What the list and detail presenters and the search sources know of each kind: its columns in
// list order, the filters its lists allow, and its detail page. The same keys serve the lists
// and the detail pages.
namespace presenters {

// Only declared: naming KindTable for a kind with no specialization below fails to compile rather
// than giving empty tables.
template <class E>
struct KindTable;

// The id and the two time stamps, which every kind's lists start with.
template <class E>
constexpr auto StampColumns() {
  // Col deduces each column's member type from the pointer, and these three keep the defaults: not
  // main, Look Plain.
  return std::tuple{Col("id", "Id", &E::Id), Col("created_at", "Created At", &E::CreatedAt),
                    Col("updated_at", "Updated At", &E::UpdatedAt)};
}

template <>
struct KindTable<mdl::Garden> {
  using E = mdl::Garden;
  // A pointer to an AppUrler member function; Cells::Relation calls it with the related id, or
  // with an empty id when the relation is absent.
  static constexpr auto kShow = &urlers::AppUrler::ShowGarden;
  // Keys must stay unique within a kind because WithColumn stops at the first match, so a second
  // "name" would never be drawn. Here "name" is the fourth column, after the three stamps.
  static constexpr auto kColumns =
      std::tuple_cat(StampColumns<E>(), std::tuple{Col("name", "Name", &E::Name, kMain),
                                                   Col("picture", "Picture", &E::Picture, kMain)});
  // The array's length is deduced from its entries, and each filter key reuses a column key.
  static constexpr std::array kFilters{FilterSpec{"id", FilterKind::Id},
                                       FilterSpec{"name", FilterKind::String}};
};

template <>
struct KindTable<mdl::GardenTask> {
  using E = mdl::GardenTask;
  static constexpr auto kShow = &urlers::AppUrler::ShowGardenTask;
  // Description is not main and is LongText, so lists draw it as plain text and detail pages draw
  // it through the rich text cell. The relation columns use the same keys as their filters,
  // garden_id and plantation_id.
  static constexpr auto kColumns = std::tuple_cat(
      StampColumns<E>(),
      std::tuple{Col("description", "Description", &E::Description, false, Shape::LongText),
                 Col("name", "Name", &E::Name, kMain),
                 Col("start_date", "Start Date", &E::StartDate, kMain),
                 Col("garden_id", "Garden", &E::Garden, kMain),
                 Col("plantation_id", "Plantation", &E::Plantation, kMain)});
  static constexpr std::array kFilters{FilterSpec{"id", FilterKind::Id},
                                       FilterSpec{"name", FilterKind::String},
                                       FilterSpec{"garden_id", FilterKind::RelationId},
                                       FilterSpec{"plantation_id", FilterKind::RelationId}};
};

template <>
struct KindTable<mdl::Plant> {
  using E = mdl::Plant;
  static constexpr auto kShow = &urlers::AppUrler::ShowPlant;
  // planting_schema is main but Wip, so lists and detail pages both show "WIP" whatever it holds,
  // because Cells::Detail falls through to List. Data is Json and reaches the JSON cell only on
  // detail pages.
  static constexpr auto kColumns = std::tuple_cat(
      StampColumns<E>(),
      std::tuple{Col("data", "Data", &E::Data, false, Shape::Json),
                 Col("description", "Description", &E::Description, false, Shape::LongText),
                 Col("exposition", "Exposition", &E::Exposition, kMain),
                 Col("harvested", "Harvested", &E::Harvested, kMain),
                 Col("name", "Name", &E::Name, kMain),
                 Col("perennial", "Perennial", &E::Perennial, kMain),
                 Col("planting_schema", "Planting Schema", &E::PlantingSchema, kMain, Shape::Wip),
                 Col("reference", "Reference", &E::Reference, kMain),
                 Col("size", "Size", &E::Size, kMain)});
  // EntityPresenter::Filters turns size into an integer filter and perennial into a boolean one.
  static constexpr std::array kFilters{FilterSpec{"id", FilterKind::Id},
                                       FilterSpec{"exposition", FilterKind::String},
                                       FilterSpec{"name", FilterKind::String},
                                       FilterSpec{"perennial", FilterKind::Boolean},
                                       FilterSpec{"reference", FilterKind::String},
                                       FilterSpec{"size", FilterKind::Integer}};
};

template <>
struct KindTable<mdl::PlantTask> {
  using E = mdl::PlantTask;
  static constexpr auto kShow = &urlers::AppUrler::ShowPlantTask;
  static constexpr auto kColumns = std::tuple_cat(
      StampColumns<E>(),
      std::tuple{Col("description", "Description", &E::Description, false, Shape::LongText),
                 Col("name", "Name", &E::Name, kMain),
                 Col("start_date", "Start Date", &E::StartDate, kMain),
                 Col("plant_id", "Plant", &E::Plant, kMain)});
  static constexpr std::array kFilters{FilterSpec{"id", FilterKind::Id},
                                       FilterSpec{"name", FilterKind::String},
                                       FilterSpec{"plant_id", FilterKind::RelationId}};
};

template <>
struct KindTable<mdl::Plantation> {
  using E = mdl::Plantation;
  static constexpr auto kShow = &urlers::AppUrler::ShowPlantation;
  static constexpr auto kColumns = std::tuple_cat(
      StampColumns<E>(), std::tuple{Col("name", "Name", &E::Name, kMain),
                                    Col("planted_at", "Planted At", &E::PlantedAt, kMain),
                                    Col("plant_id", "Plant", &E::Plant, kMain),
                                    Col("garden_id", "Garden", &E::Garden, kMain)});
  static constexpr std::array kFilters{FilterSpec{"id", FilterKind::Id},
                                       FilterSpec{"name", FilterKind::String},
                                       FilterSpec{"plant_id", FilterKind::RelationId},
                                       FilterSpec{"garden_id", FilterKind::RelationId}};
};

template <>
struct KindTable<mdl::SeedProgram> {
  using E = mdl::SeedProgram;
  static constexpr auto kShow = &urlers::AppUrler::ShowSeedProgram;
  static constexpr auto kColumns = std::tuple_cat(
      StampColumns<E>(),
      std::tuple{Col("contact", "Contact", &E::Contact, kMain),
                 Col("description", "Description", &E::Description, false, Shape::LongText),
                 Col("name", "Name", &E::Name, kMain), Col("plant_id", "Plant", &E::Plant, kMain)});
  static constexpr std::array kFilters{
      FilterSpec{"id", FilterKind::Id}, FilterSpec{"contact", FilterKind::String},
      FilterSpec{"name", FilterKind::String}, FilterSpec{"plant_id", FilterKind::RelationId}};
};

template <>
struct KindTable<mdl::User> {
  using E = mdl::User;
  static constexpr auto kShow = &urlers::AppUrler::ShowUser;
  // Only the stamps and name, so User lists have four columns, and name is the only main one.
  static constexpr auto kColumns =
      std::tuple_cat(StampColumns<E>(), std::tuple{Col("name", "Name", &E::Name, kMain)});
  static constexpr std::array kFilters{FilterSpec{"id", FilterKind::Id},
                                       FilterSpec{"name", FilterKind::String}};
};

// Calls f with the column of E keyed exactly key; false when E has none.
template <class E, class F>
bool WithColumn(std::string_view key, F&& f) {
  // Set once; every later fold term sees it and skips both the key compare and f.
  bool found = false;
  // Each term is a conditional whose branches are both bool, and the comma fold runs the terms
  // left to right. For Garden with key "name", the three stamps fail, the fourth term calls f, and
  // picture is skipped. Key "Name" matches nothing because the compare is case sensitive.
  std::apply(
      [&](const auto&... col) {
        ((!found && col.Key == key ? (f(col), found = true) : false), ...);
      },
      KindTable<E>::kColumns);
  // False tells the caller that f never ran; EntityPresenter::ColumnByKey uses this to draw the
  // empty cell.
  return found;
}

}  // namespace presenters
