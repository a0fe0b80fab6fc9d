/*
 * Declares two test form records that describe themselves through TavoroFields, a tuple of
 * reflect::Field entries that pairs each posted key with a pointer to its member. PlantForm
 * matches the plant's keys and adds one key that exists only on the form, and TaskForm has a point
 * in time and a relation id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "base/tempo/instant.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/reflect/fields.hpp"

// Form records shaped as the entity forms are: one field per key, named by the key.
namespace molder_test {

// Has every plant key plus send_email, which no plant field matches.
struct PlantForm {
  std::string Id;
  jsoner::RawJson Data;
  std::string Description;
  std::string Exposition;
  double Harvested = 0;
  std::string Name;
  bool Perennial = false;
  std::string Reference;
  std::int64_t Size = 0;
  bool SendEmail = false;  // a form-only field

  // Written as a template on Self so that each Field holds a member pointer of the type that
  // instantiates it; the order of the tuple is the order of the form's fields.
  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"id", &Self::Id},
                      reflect::Field{"data", &Self::Data},
                      reflect::Field{"description", &Self::Description},
                      reflect::Field{"exposition", &Self::Exposition},
                      reflect::Field{"harvested", &Self::Harvested},
                      reflect::Field{"name", &Self::Name},
                      reflect::Field{"perennial", &Self::Perennial},
                      reflect::Field{"reference", &Self::Reference},
                      reflect::Field{"size", &Self::Size},
                      reflect::Field{"send_email", &Self::SendEmail}};
  }
};

// StartDate is a tempo::Instant, and GardenId holds the related garden's key as a string.
struct TaskForm {
  std::string Id;
  std::string Name;
  tempo::Instant StartDate;
  std::string GardenId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"id", &Self::Id}, reflect::Field{"name", &Self::Name},
                      reflect::Field{"start_date", &Self::StartDate},
                      reflect::Field{"garden_id", &Self::GardenId}};
  }
};

}  // namespace molder_test
