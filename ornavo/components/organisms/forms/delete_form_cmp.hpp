#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/markup_once.hpp"
#include "ornavo/components/atoms/buttons/button_cmp.hpp"
#include "ornavo/components/atoms/links/link_cmp.hpp"
#include "ornavo/components/organisms/forms/delete_form_mod.hpp"

namespace components::organisms::forms {

struct DeleteFormCmp {
  std::shared_ptr<const components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<const components::atoms::links::LinkCmp> Link;
  std::shared_ptr<const components::Component> Component;

  DeleteFormMod Mod() const { return {}; }
  goc::HTML DeleteForm(std::string actionUrl) const;
  // A form posting to ActionUrl through one "Delete" button; raises when mod is absent.
  goc::HTML H(const DeleteFormMod& mod) const;

 private:
  // Every row of a table has a delete form: its button is drawn once.
  MarkupOnce button_;
};

}  // namespace components::organisms::forms
