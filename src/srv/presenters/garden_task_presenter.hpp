#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/presenters/entity_presenter.hpp"
#include "src/mdl/garden_task.hpp"

namespace presenters {

using GardenTaskPresenter = presenters::EntityPresenter<mdl::GardenTask>;

}  // namespace presenters

extern template class presenters::EntityPresenter<mdl::GardenTask>;
