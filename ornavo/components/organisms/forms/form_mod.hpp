#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/organisms/forms/field_slot.hpp"
#include "ornavo/components/organisms/forms/form_field.hpp"
#include "ornavo/components/organisms/forms/redirect.hpp"
#include "ornavo/dat/form_bag.hpp"

namespace components::organisms::forms {

struct FormMod {
  // The caller's form record, handed unchanged to the field slot with every field.
  std::any FormData = {};
  // The top-level fields, one block each, in list order.
  std::vector<std::shared_ptr<FormField>> Fields = {};
  // The form's "action".
  std::string Target = "";
  // The after-submit choices; the first is the initial value of the hidden field.
  std::vector<Redirect> Redirects = {};
  dat::FormBag FormBag = {};
  // Renders one field; required whenever Fields is not empty.
  forms::FieldSlot FieldSlot = nullptr;
  // The submit button's label; "Submit" when empty.
  std::string SubmitText = "";
  // Script of the form's "onsubmit"; no such attribute when empty.
  std::string OnSubmit = "";

  void AddRedirect(std::string text, std::string url) {
    Redirects.push_back(Redirect{std::move(text), std::move(url)});
  }
};

}  // namespace components::organisms::forms
