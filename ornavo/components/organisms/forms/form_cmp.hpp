#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/buttons/button_cmp.hpp"
#include "ornavo/components/atoms/inputs/select_input_alp_cmp.hpp"
#include "ornavo/components/organisms/forms/form_mod.hpp"

namespace components::organisms::forms {

struct FormCmp {
  std::shared_ptr<const components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<const components::atoms::inputs::SelectInputAlpCmp> SelectInputAlp;
  std::shared_ptr<const components::Component> Component;

  using Fields = std::vector<std::shared_ptr<FormField>>;
  using Invalidations = std::vector<std::shared_ptr<dat::Invalidation>>;

  FormMod Mod() const { return {}; }
  // Renders a fresh record with form data, fields, target, bag and field slot.
  goc::HTML Form(std::any formData, Fields fields, std::string target, dat::FormBag bag,
                 forms::FieldSlot fieldSlot) const;
  // Writes form data, fields, target, bag and field slot into the caller's mod, keeps its
  // redirects, submit text and on-submit script, and renders it.
  goc::HTML Form(std::any formData, Fields fields, std::string target, dat::FormBag bag,
                 forms::FieldSlot fieldSlot, FormMod& mod) const;
  // Raises when fields are given without a field slot, or when a field or an invalidation is
  // absent.
  goc::HTML H(const FormMod& mod) const;

  goc::HTML formErrors(const FormMod& mod) const;
  Component::Nodes fields(const FormMod& mod) const;
  Invalidations invalidationFor(const FormMod& mod, const FormField& field) const;
  goc::HTML fieldsErrorMessages(const Invalidations& invalidations) const;
  goc::HTML fieldErrorMessage(const dat::Invalidation& invalidation) const;
  goc::HTML redirectField(const FormMod& mod) const;
  goc::HTML submitButtons(const FormMod& mod) const;
  goc::HTML submitButton(const FormMod& mod) const;
  goc::HTML redirectsButtons(const FormMod& mod) const;
};

}  // namespace components::organisms::forms
