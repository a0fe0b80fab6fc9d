#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/form_presenters/entity_form_presenter.hpp"
#include "src/dat/forms/update_seed_program_form.hpp"
#include "src/lib/reflect/service_name.hpp"

namespace form_presenters {

using UpdateSeedProgramFormPresenter = form_presenters::EntityFormPresenter<forms::UpdateSeedProgramForm>;

}  // namespace form_presenters

extern template class form_presenters::EntityFormPresenter<forms::UpdateSeedProgramForm>;

TAVORO_SERVICE_NAME(form_presenters, UpdateSeedProgramFormPresenter);
