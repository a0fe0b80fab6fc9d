/*
 * Draws a data-entry form from a FormMod after checking it. The form holds an optional error
 * summary, one block per field from the caller's field slot, a hidden redirect input, and a row
 * with the submit button and a redirect choice. The hidden input and the select both bind the
 * browser-side redirect value, so picking a choice changes what is posted. Field errors come from
 * the bag's invalidations, matched to fields by key. An invalidation whose key matches no
 * top-level field only turns on the summary.
 */
#include "ornavo/components/organisms/forms/form_cmp.hpp"

#include <utility>

#include "ornavo/goc/kit_panic.hpp"

namespace components::organisms::forms {

using goc::Attr;
using goc::HTML;

namespace {

// Breaches are programming errors of the calling code: raise before anything is built.
void checkPreconditions(const FormMod& mod) {
  // Every rule is checked first, so the field slot is never called for a mod that will be
  // rejected.
  if (!mod.Fields.empty() && !mod.FieldSlot)
    throw goc::KitPanic("Invalid Mod: form has fields but no field slot");
  for (const auto& field : mod.Fields)
    if (!field) throw goc::KitPanic("Invalid Mod: form field is absent");
  for (const auto& invalidation : mod.FormBag.Invalidations)
    if (!invalidation) throw goc::KitPanic("Invalid Mod: form invalidation is absent");
}

}  // namespace

HTML FormCmp::Form(std::any formData, Fields fields, std::string target, dat::FormBag bag,
                   forms::FieldSlot fieldSlot) const {
  // A local mod leaves redirects, submit text and on-submit script empty, so the form gets a
  // Submit button and no redirect choice.
  FormMod fresh;
  return Form(std::move(formData), std::move(fields), std::move(target), std::move(bag),
              std::move(fieldSlot), fresh);
}

HTML FormCmp::Form(std::any formData, Fields fields, std::string target, dat::FormBag bag,
                   forms::FieldSlot fieldSlot, FormMod& m) const {
  // The caller's mod keeps these moved-in values after the call.
  m.FormData = std::move(formData);
  m.Fields = std::move(fields);
  m.Target = std::move(target);
  m.FormBag = std::move(bag);
  m.FieldSlot = std::move(fieldSlot);
  return H(m);
}

HTML FormCmp::H(const FormMod& mod) const {
  checkPreconditions(mod);
  Component::Nodes children;
  // Children go in this order: summary, field blocks, hidden redirect input, button row.
  // redirectField yields an empty node when there are no redirects, and that node is pushed
  // anyway.
  if (!mod.FormBag.Invalidations.empty()) children.push_back(formErrors(mod));
  for (auto& block : fields(mod)) children.push_back(std::move(block));
  children.push_back(redirectField(mod));
  children.push_back(submitButtons(mod));

  Attr attrs{{"method", "POST"},
             {"enctype", "multipart/form-data"},
             {"role", "form"},
             {"action", mod.Target},
             {"class", "flex flex-col max-w-3xl space-y-4"}};
  if (!mod.OnSubmit.empty()) attrs["onsubmit"] = mod.OnSubmit;
  // The outer div starts the browser-side form() state that the x-model bindings below read and
  // write.
  return Component->Das(Attr{{"x-data", "form()"}},
                        {Component->Cas("form", std::move(attrs), std::move(children))});
}

HTML FormCmp::formErrors(const FormMod& mod) const {
  if (mod.FormBag.Invalidations.empty()) return HTML{};
  return Component->Cav("ul",
                        Attr{{"class", "px-2 py-2 text-red-700 bg-red-100 border-red-500"},
                             {"role", "alert"},
                             {"aria-live", "assertive"}},
                        {"There are errors in the form"});
}

Component::Nodes FormCmp::fields(const FormMod& mod) const {
  Component::Nodes blocks;
  blocks.reserve(mod.Fields.size());
  for (const auto& field : mod.Fields) {
    HTML block = mod.FieldSlot(mod.FormData, *field);
    Invalidations invalidations = invalidationFor(mod, *field);
    if (!invalidations.empty())
      block = Component->Cs("div", {std::move(block), fieldsErrorMessages(invalidations)});
    // The hidden-class div is wrapped last, so a hidden field's errors are hidden with it while
    // its inputs stay inside the form.
    if (field->Hidden) block = Component->Dcs("hidden", {std::move(block)});
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// Scans every invalidation for each field, so two fields sharing a key both show the same
// messages; absent entries are skipped.
FormCmp::Invalidations FormCmp::invalidationFor(const FormMod& mod, const FormField& field) const {
  Invalidations found;
  for (const auto& invalidation : mod.FormBag.Invalidations)
    if (invalidation && invalidation->Field == field.Key) found.push_back(invalidation);
  return found;
}

HTML FormCmp::fieldsErrorMessages(const Invalidations& invalidations) const {
  Component::Nodes items;
  items.reserve(invalidations.size());
  for (const auto& invalidation : invalidations) {
    if (!invalidation) throw goc::KitPanic("Invalid Mod: form invalidation is absent");
    items.push_back(fieldErrorMessage(*invalidation));
  }
  return Component->Cas("ul",
                        Attr{{"class", "text-red-700 pt-1 list-disc list-inside"},
                             {"role", "alert"},
                             {"aria-live", "polite"}},
                        std::move(items));
}

HTML FormCmp::fieldErrorMessage(const dat::Invalidation& invalidation) const {
  return Component->Cv("li", {invalidation.Message});
}

HTML FormCmp::redirectField(const FormMod& mod) const {
  // The first redirect's Url is the value posted as _redirect until the select changes it.
  if (mod.Redirects.empty()) return HTML{};
  return Component->Ca("input", Attr{{"type", "hidden"},
                                     {"name", "_redirect"},
                                     {"x-model", "redirect"},
                                     {"value", mod.Redirects.front().Url}});
}

HTML FormCmp::submitButtons(const FormMod& mod) const {
  return Component->Dcs("flex flex-row justify-between",
                        {submitButton(mod), redirectsButtons(mod)});
}

HTML FormCmp::submitButton(const FormMod& mod) const {
  return Component->Dcs("pt-4",
                        {Button->FormSubmit(mod.SubmitText.empty() ? "Submit" : mod.SubmitText)});
}

HTML FormCmp::redirectsButtons(const FormMod& mod) const {
  // With no redirects, the right side of the button row is an empty node.
  if (mod.Redirects.empty()) return HTML{};
  atoms::inputs::SelectInputAlpMod select;
  select.XModel = "redirect";
  for (const auto& redirect : mod.Redirects) select.AddOption(redirect.Url, redirect.Text);
  return Component->Dcs(
      "flex flex-row space-x-2 pt-4 items-center",
      {Component->Dcv("text-gray-600 italic", "then"), Component->Ds({SelectInputAlp->H(select)})});
}

}  // namespace components::organisms::forms
