#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <tuple>

#include "src/dat/forms/form_key.hpp"

// The fields of the create form of each entity kind, in form order, written once over any form
// record that has the members; an update form is "id" followed by its create fields (a create
// form may add fields of its own).
namespace forms {

template <typename Form>
constexpr auto WithIdKey(auto keys) {
  return std::tuple_cat(std::tuple{Key("id", "Id", &Form::Id)}, keys);
}

template <typename Form>
constexpr auto GardenFormKeys() {
  return std::tuple{Key("name", "Name", &Form::Name), Key("picture", "Picture", &Form::Picture)};
}

template <typename Form>
constexpr auto GardenTaskFormKeys() {
  return std::tuple{Key("description", "Description", &Form::Description),
                    Key("name", "Name", &Form::Name),
                    Key("start_date", "Start Date", &Form::StartDate),
                    Key("garden_id", "Garden", &Form::GardenId),
                    Key("plantation_id", "Plantation", &Form::PlantationId)};
}

template <typename Form>
constexpr auto PlantFormKeys() {
  return std::tuple{Key("data", "Data", &Form::Data),
                    Key("description", "Description", &Form::Description),
                    Key("exposition", "Exposition", &Form::Exposition),
                    Key("harvested", "Harvested", &Form::Harvested),
                    Key("name", "Name", &Form::Name),
                    Key("perennial", "Perennial", &Form::Perennial),
                    Key("reference", "Reference", &Form::Reference),
                    Key("size", "Size", &Form::Size)};
}

template <typename Form>
constexpr auto PlantTaskFormKeys() {
  return std::tuple{Key("description", "Description", &Form::Description),
                    Key("name", "Name", &Form::Name),
                    Key("start_date", "Start Date", &Form::StartDate, true),
                    Key("plant_id", "Plant", &Form::PlantId)};
}

template <typename Form>
constexpr auto PlantationFormKeys() {
  return std::tuple{
      Key("name", "Name", &Form::Name), Key("planted_at", "Planted At", &Form::PlantedAt),
      Key("plant_id", "Plant", &Form::PlantId), Key("garden_id", "Garden", &Form::GardenId)};
}

template <typename Form>
constexpr auto SeedProgramFormKeys() {
  return std::tuple{Key("contact", "Contact", &Form::Contact),
                    Key("description", "Description", &Form::Description),
                    Key("name", "Name", &Form::Name), Key("plant_id", "Plant", &Form::PlantId)};
}

template <typename Form>
constexpr auto UserFormKeys() {
  return std::tuple{Key("name", "Name", &Form::Name)};
}

}  // namespace forms
