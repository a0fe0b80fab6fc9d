/*
 * Draws a delete form that posts to a given URL through a single submit link. The link is rendered
 * once per component and lent to every later form, except while debugging.
 */
#include "ornavo/components/organisms/forms/delete_form_cmp.hpp"

#include <utility>

namespace components::organisms::forms {

using goc::Attr;
using goc::HTML;

HTML DeleteFormCmp::DeleteForm(std::string actionUrl) const {
  DeleteFormMod mod{std::move(actionUrl)};
  return H(mod);
}

HTML DeleteFormCmp::H(const DeleteFormMod& mod) const {
  return Component->H("form", Attr{{"method", "post"}, {"action", mod.ActionUrl}},
                      button_.Get(*Component, [this] { return Link->SubmitLink("Delete"); }));
}

}  // namespace components::organisms::forms
