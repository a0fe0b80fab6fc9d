#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ornavo/goc/html.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/presenter/presenter.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/entity_form_inputs.hpp"

namespace form_presenters {

// The presenter of one create or update form of an entity kind: its fields are the form
// record's field list (keys, labels, flags, in order), and each is drawn by its key alone
// (entity_form_inputs.hpp), filled from the record member the key names.
template <typename Form>
struct EntityFormPresenter {
  using FormRecord = Form;

  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<presenter::Presenter> Presenter;

  TAVORO_FIELDS(Kit, Presenter)

  // New entries on every call.
  presenter::FormFields GetFields() const {
    presenter::FormFields fields;
    reflect::ForEachField<Form>([&](auto f) {
      fields.push_back(std::make_shared<presenter::FormField>(presenter::FormField{
          .Key = std::string(f.Name), .Label = std::string(f.Label), .Hidden = f.Hidden}));
    });
    return fields;
  }

  // The fields do not depend on what the form holds.
  presenter::FormFields Setup(const Form& /*form*/) const { return GetFields(); }

  // The node of the field keyed field.Key (exact case); its label, flags and values play no
  // part. Raises "Invalid form field" (key) for a key the form does not have.
  goc::HTML FieldByKey(const Form& form, const presenter::FormField& field) const {
    std::optional<goc::HTML> node;
    reflect::ForEachField<Form>([&](auto f) {
      if (!node && f.Name == field.Key)
        node = DrawFormInput(*Kit, f.Name, f.Label, form.*(f.Member));
    });
    if (!node) erro::P(erro::N("Invalid form field")->KV("key", field.Key));
    return std::move(*node);
  }
};

}  // namespace form_presenters
