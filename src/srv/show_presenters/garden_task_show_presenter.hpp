#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/show_presenters/entity_show_presenter.hpp"
#include "src/mdl/garden_task.hpp"

namespace show_presenters {

using GardenTaskShowPresenter = show_presenters::EntityShowPresenter<mdl::GardenTask>;

}  // namespace show_presenters

extern template class show_presenters::EntityShowPresenter<mdl::GardenTask>;
