#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_plantation_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plantation.hpp"

namespace maes {

// What the steps of update_plantation produce.
struct UpdatePlantationMaeOutRes {
  std::shared_ptr<mdl::Plantation> Plantation;
  std::shared_ptr<form::FormBag> FormBag;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(Plantation, FormBag, FormFields)
};

}  // namespace maes
