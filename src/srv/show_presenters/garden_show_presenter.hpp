#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/show_presenters/entity_show_presenter.hpp"
#include "src/mdl/garden.hpp"

namespace show_presenters {

using GardenShowPresenter = show_presenters::EntityShowPresenter<mdl::Garden>;

}  // namespace show_presenters

extern template class show_presenters::EntityShowPresenter<mdl::Garden>;
