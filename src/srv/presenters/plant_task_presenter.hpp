#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/presenters/entity_presenter.hpp"
#include "src/mdl/plant_task.hpp"

namespace presenters {

using PlantTaskPresenter = presenters::EntityPresenter<mdl::PlantTask>;

}  // namespace presenters

extern template class presenters::EntityPresenter<mdl::PlantTask>;
