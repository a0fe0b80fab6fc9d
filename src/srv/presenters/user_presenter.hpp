#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/presenters/entity_presenter.hpp"
#include "src/mdl/user.hpp"

namespace presenters {

using UserPresenter = presenters::EntityPresenter<mdl::User>;

}  // namespace presenters

extern template class presenters::EntityPresenter<mdl::User>;
