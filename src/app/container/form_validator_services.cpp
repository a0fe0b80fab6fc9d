// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/form_validator_services.hpp"

// Explicit instantiation definition: PartWiring<FormValidatorServices> is compiled once here,
// matching the extern template declaration in the header that keeps including files from
// instantiating it themselves.
template struct container::PartWiring<container::FormValidatorServices>;

// One FieldWiring instantiation per field type, in the same order as
// TAVORO_FORM_VALIDATOR_SERVICES. Each must pair with an extern declaration in the header; without
// that declaration, any file including the header could instantiate the type again, and a
// declaration with no definition here can leave used members unresolved at link time.
template struct container::FieldWiring<std::shared_ptr<form_validators::CreateGardenFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::CreateGardenTaskFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::CreatePlantFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::CreatePlantTaskFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::CreatePlantationFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::CreateSeedProgramFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::CreateUserFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::InstructPlannerFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::PerformAnalyseFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::PerformEventsFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::PerformImagesRoutineFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::PerformPlannerFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::PerformRenewOrdersFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::UpdateGardenFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::UpdateGardenTaskFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::UpdatePlantFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::UpdatePlantTaskFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::UpdatePlantationFormValidator>>;
template struct container::FieldWiring<std::shared_ptr<form_validators::UpdateSeedProgramFormValidator>>;
// This is the last of twenty entries, matching the header's macro list entry for entry.
template struct container::FieldWiring<std::shared_ptr<form_validators::UpdateUserFormValidator>>;
