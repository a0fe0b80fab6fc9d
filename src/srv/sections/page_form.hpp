#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "ornavo/components/organisms/forms/field_slot.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/presenter/form_field.hpp"

namespace sections {

// One form of a page as the form sections hand it to the kit's form. Every page form offers
// the same follow-ups: "Show it" (empty, so the route's own target applies) and "Another" (back
// to the page the form is on).
struct PageForm {
  // The form record, handed back unchanged to Slot with every field.
  std::any Data;
  presenter::FormFields Fields;
  // "new" or "edit"; the kit's fields do not depend on it.
  std::string_view State = "new";
  // The form's "action".
  std::string Target;
  // The errors to show; none when absent.
  std::shared_ptr<form::FormBag> Bag;
  // The request URI of the page, where "Another" leads.
  std::string Location;
  components::organisms::forms::FieldSlot Slot;

  // The form section's "section" around a bare "div" holding the kit's form.
  goc::HTML Section(const kit::Kit& kit) const;
};

}  // namespace sections
