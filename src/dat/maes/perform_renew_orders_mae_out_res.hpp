#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_renew_orders_form.hpp"
#include "src/dat/maes/form_scope.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of perform_renew_orders produce.
struct PerformRenewOrdersMaeOutRes {
  maes::FormScope<forms::PerformRenewOrdersForm> FormScope;

  TAVORO_FIELDS(FormScope)
};

}  // namespace maes
