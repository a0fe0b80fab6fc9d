#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/presenters/entity_presenter.hpp"
#include "src/mdl/plantation.hpp"

namespace presenters {

using PlantationPresenter = presenters::EntityPresenter<mdl::Plantation>;

}  // namespace presenters

extern template class presenters::EntityPresenter<mdl::Plantation>;
