#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/presenters/entity_presenter.hpp"
#include "src/mdl/garden.hpp"

namespace presenters {

using GardenPresenter = presenters::EntityPresenter<mdl::Garden>;

}  // namespace presenters

extern template class presenters::EntityPresenter<mdl::Garden>;
