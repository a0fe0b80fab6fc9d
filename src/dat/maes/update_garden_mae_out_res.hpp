#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_garden_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden.hpp"

namespace maes {

// What the steps of update_garden produce.
struct UpdateGardenMaeOutRes {
  std::shared_ptr<mdl::Garden> Garden;
  std::shared_ptr<form::FormBag> FormBag;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(Garden, FormBag, FormFields)
};

}  // namespace maes
