#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/forms/perform_renew_orders_form.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/presenter/presenter.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"

namespace form_presenters {

// The renew-orders wizard as a tree of fields: three step groups, a repeated group of crops in
// step 1 and of e-mail addresses in step 3, whose members are copied once per item of the form
// record and posted under their item's position.
struct PerformRenewOrdersFormPresenter {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<presenter::Presenter> Presenter;

  TAVORO_FIELDS(Kit, Presenter)

  // The flat list with dotted keys; the members of the repeated groups are templates. New
  // entries on every call.
  presenter::FormFields GetFields() const;
  // fields followed by one copy of each crop template per crop of the form, indexed by position.
  presenter::FormFields AddCropsFields(const forms::PerformRenewOrdersForm& form,
                                       presenter::FormFields fields) const;
  // fields followed by one copy of the e-mail template per e-mail of the form.
  presenter::FormFields AddEmailsFields(const forms::PerformRenewOrdersForm& form,
                                        presenter::FormFields fields) const;
  // The top-level fields of the form's tree, each group holding its children.
  presenter::FormFields Setup(const forms::PerformRenewOrdersForm& form) const;
  // A group as a column of its drawn children, a leaf as its labelled input. Raises "Invalid
  // form field" (key) for a key the wizard does not have.
  goc::HTML FieldByKey(const forms::PerformRenewOrdersForm& form,
                       const presenter::FormField& field) const;
};

}  // namespace form_presenters

TAVORO_SERVICE_NAME(form_presenters, PerformRenewOrdersFormPresenter);
