#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/form_presenters/entity_form_presenter.hpp"
#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/lib/reflect/service_name.hpp"

namespace form_presenters {

using UpdateGardenTaskFormPresenter = form_presenters::EntityFormPresenter<forms::UpdateGardenTaskForm>;

}  // namespace form_presenters

extern template class form_presenters::EntityFormPresenter<forms::UpdateGardenTaskForm>;

TAVORO_SERVICE_NAME(form_presenters, UpdateGardenTaskFormPresenter);
