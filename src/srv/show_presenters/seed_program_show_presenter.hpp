#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/show_presenters/entity_show_presenter.hpp"
#include "src/mdl/seed_program.hpp"

namespace show_presenters {

using SeedProgramShowPresenter = show_presenters::EntityShowPresenter<mdl::SeedProgram>;

}  // namespace show_presenters

extern template class show_presenters::EntityShowPresenter<mdl::SeedProgram>;
