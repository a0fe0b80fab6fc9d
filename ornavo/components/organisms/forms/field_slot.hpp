#pragma once

#include <any>
#include <functional>

#include "ornavo/components/organisms/forms/form_field.hpp"
#include "ornavo/goc/html.hpp"

namespace components::organisms::forms {

// Renders one field of a form from the form's data.
using FieldSlot = std::function<goc::HTML(const std::any& formData, const FormField& field)>;

}  // namespace components::organisms::forms
