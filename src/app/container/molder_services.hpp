/*
 * Lists the fourteen form molders, a create and an update molder for each of seven kinds, once in
 * the X-macro TAVORO_MOLDER_SERVICES, and derives both the struct's fields and ForEachService from
 * that single list, so the field order and the walk order cannot drift apart. Every entry, the
 * last included, ends in a backslash, so the blank line after the list is what closes the
 * definition and a new entry is one more line. The extern template declarations at the end are
 * written out separately and must be kept in step with the macro by hand.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind molders of the container.
#include "src/srv/molders/create_garden_form_molder.hpp"
#include "src/srv/molders/create_garden_task_form_molder.hpp"
#include "src/srv/molders/create_plant_form_molder.hpp"
#include "src/srv/molders/create_plant_task_form_molder.hpp"
#include "src/srv/molders/create_plantation_form_molder.hpp"
#include "src/srv/molders/create_seed_program_form_molder.hpp"
#include "src/srv/molders/create_user_form_molder.hpp"
#include "src/srv/molders/update_garden_form_molder.hpp"
#include "src/srv/molders/update_garden_task_form_molder.hpp"
#include "src/srv/molders/update_plant_form_molder.hpp"
#include "src/srv/molders/update_plant_task_form_molder.hpp"
#include "src/srv/molders/update_plantation_form_molder.hpp"
#include "src/srv/molders/update_seed_program_form_molder.hpp"
#include "src/srv/molders/update_user_form_molder.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_MOLDER_SERVICES(X) \
  X(molders, CreateGardenFormMolder) \
  X(molders, CreateGardenTaskFormMolder) \
  X(molders, CreatePlantFormMolder) \
  X(molders, CreatePlantTaskFormMolder) \
  X(molders, CreatePlantationFormMolder) \
  X(molders, CreateSeedProgramFormMolder) \
  X(molders, CreateUserFormMolder) \
  X(molders, UpdateGardenFormMolder) \
  X(molders, UpdateGardenTaskFormMolder) \
  X(molders, UpdatePlantFormMolder) \
  X(molders, UpdatePlantTaskFormMolder) \
  X(molders, UpdatePlantationFormMolder) \
  X(molders, UpdateSeedProgramFormMolder) \
  X(molders, UpdateUserFormMolder) \

// clang-format on

namespace container {

// Holds one shared_ptr per macro entry, named exactly like its type, all null until assigned.
struct MolderServices {
// Turns one entry X(ns, Name) into a member std::shared_ptr<ns::Name> Name; it is undefined right
// after use so the helper name does not leak into includers.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  // Expands to fourteen member declarations in macro order, which is also the order ForEachService
  // visits them.
  TAVORO_MOLDER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// #Name stringizes the entry, so the name given to visit is the field's own spelling, for example
// "UpdateUserFormMolder" on the fourteenth and last call.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_MOLDER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<MolderServices>;

// Written out rather than drawn from TAVORO_MOLDER_SERVICES, so this list and the macro match only
// if both are edited together.
extern template struct FieldWiring<std::shared_ptr<molders::CreateGardenFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::CreateGardenTaskFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::CreatePlantFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::CreatePlantTaskFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::CreatePlantationFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::CreateSeedProgramFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::CreateUserFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::UpdateGardenFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::UpdateGardenTaskFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::UpdatePlantFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::UpdatePlantTaskFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::UpdatePlantationFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::UpdateSeedProgramFormMolder>>;
extern template struct FieldWiring<std::shared_ptr<molders::UpdateUserFormMolder>>;

}  // namespace container
