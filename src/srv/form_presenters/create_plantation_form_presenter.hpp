#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/form_presenters/entity_form_presenter.hpp"
#include "src/dat/forms/create_plantation_form.hpp"
#include "src/lib/reflect/service_name.hpp"

namespace form_presenters {

using CreatePlantationFormPresenter = form_presenters::EntityFormPresenter<forms::CreatePlantationForm>;

}  // namespace form_presenters

extern template class form_presenters::EntityFormPresenter<forms::CreatePlantationForm>;

TAVORO_SERVICE_NAME(form_presenters, CreatePlantationFormPresenter);
