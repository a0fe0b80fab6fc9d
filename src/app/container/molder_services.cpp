// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/molder_services.hpp"

// Explicit instantiation definition of PartWiring for MolderServices; the header's extern
// declaration sends every includer here, so this is the one place that code is compiled.
template struct container::PartWiring<container::MolderServices>;

// Fourteen FieldWiring instantiations, one per TAVORO_MOLDER_SERVICES entry, written out rather
// than generated from the macro, so an entry added to the macro needs a line here and an extern
// line in the header as well.
template struct container::FieldWiring<std::shared_ptr<molders::CreateGardenFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::CreateGardenTaskFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::CreatePlantFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::CreatePlantTaskFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::CreatePlantationFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::CreateSeedProgramFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::CreateUserFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::UpdateGardenFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::UpdateGardenTaskFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::UpdatePlantFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::UpdatePlantTaskFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::UpdatePlantationFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::UpdateSeedProgramFormMolder>>;
template struct container::FieldWiring<std::shared_ptr<molders::UpdateUserFormMolder>>;
