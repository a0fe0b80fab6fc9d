#pragma once

#include <memory>
#include <vector>

#include "src/dat/forms/email_step3_perform_renew_orders_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// The third step of the renew-orders wizard: who is told, one address per line.
struct Step3PerformRenewOrdersForm {
  // Posted under "emails" with one bracketed index per line; no JSON key of its own.
  std::vector<std::shared_ptr<EmailStep3PerformRenewOrdersForm>> Emails;

  TAVORO_FIELDS(Emails)
};

}  // namespace forms
