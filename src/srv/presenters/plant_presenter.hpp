#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/presenters/entity_presenter.hpp"
#include "src/mdl/plant.hpp"

namespace presenters {

using PlantPresenter = presenters::EntityPresenter<mdl::Plant>;

}  // namespace presenters

extern template class presenters::EntityPresenter<mdl::Plant>;
