/*
 * Binds the edit-seed-program page's form section to its action output, the form presenter for
 * updating a seed program, and AppUrler::UpdateSeedProgram, which builds the URL the form posts
 * to.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_seed_program_mae_out.hpp"
#include "src/srv/form_presenters/update_seed_program_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::edit_seed_program {

using FormSection = sections::EntityFormSection<maes::EditSeedProgramMaeOut,
                                                form_presenters::UpdateSeedProgramFormPresenter,
                                                &urlers::AppUrler::UpdateSeedProgram>;

}  // namespace sections::edit_seed_program

// Including units skip implicit instantiation of this section, so a single unit must supply its
// explicit instantiation or linking fails.
extern template class sections::EntityFormSection<maes::EditSeedProgramMaeOut,
                                                  form_presenters::UpdateSeedProgramFormPresenter,
                                                  &urlers::AppUrler::UpdateSeedProgram>;
