// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_seed_program.hpp"

// Explicit instantiation definition of PartWiring for MaeServicesSeedProgram, matching the extern
// declaration in the header.
template struct container::PartWiring<container::MaeServicesSeedProgram>;

// Seven FieldWiring instantiations, one per field type of MaeServicesSeedProgram, in the header's
// field order.
template struct container::FieldWiring<std::shared_ptr<mae::CreateSeedProgramMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::DeleteSeedProgramMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::EditSeedProgramMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ListSeedProgramsMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::NewSeedProgramMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ShowSeedProgramMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::UpdateSeedProgramMae>>;
