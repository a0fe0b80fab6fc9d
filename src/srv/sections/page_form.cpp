/*
 * Turns a PageForm into the kit's form, wrapped in a bordered, padded section.
 */
#include "src/srv/sections/page_form.hpp"

#include <utility>

#include "src/lib/html_bridge/html_bridge.hpp"

namespace sections {

goc::HTML PageForm::Section(const kit::Kit& kit) const {
  const auto& forms = *kit.Organisms.Forms.Form;
  auto mod = forms.Mod();
  mod.AddRedirect("Show it", "");
  mod.AddRedirect("Another", Location);
  // Fields and State pass through html_bridge first. Without a Bag, an empty default FormBag is
  // passed, so no errors show.
  goc::HTML form =
      forms.Form(Data, html_bridge::FormFields(Fields, State), Target,
                 Bag ? html_bridge::ConvertBag(*Bag) : dat::FormBag{}, Slot, mod);
  return kit.Component->Ccs("section", "flex flex-col border px-4 my-4 py-4 bg-scale-0 rounded",
                            {kit.Component->Cs("div", {std::move(form)})});
}

}  // namespace sections
