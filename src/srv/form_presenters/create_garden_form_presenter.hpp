#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/form_presenters/entity_form_presenter.hpp"
#include "src/dat/forms/create_garden_form.hpp"
#include "src/lib/reflect/service_name.hpp"

namespace form_presenters {

using CreateGardenFormPresenter = form_presenters::EntityFormPresenter<forms::CreateGardenForm>;

}  // namespace form_presenters

extern template class form_presenters::EntityFormPresenter<forms::CreateGardenForm>;

TAVORO_SERVICE_NAME(form_presenters, CreateGardenFormPresenter);
