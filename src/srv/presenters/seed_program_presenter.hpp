#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/presenters/entity_presenter.hpp"
#include "src/mdl/seed_program.hpp"

namespace presenters {

using SeedProgramPresenter = presenters::EntityPresenter<mdl::SeedProgram>;

}  // namespace presenters

extern template class presenters::EntityPresenter<mdl::SeedProgram>;
