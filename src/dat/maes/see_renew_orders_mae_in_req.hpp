#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_renew_orders_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a see_renew_orders request asks for.
struct SeeRenewOrdersMaeInReq {
  forms::PerformRenewOrdersForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
