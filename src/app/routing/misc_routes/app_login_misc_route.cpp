/*
 * Builds the login page: a heading with an H1, then a post form holding a username text input and
 * a password input. The password input is built from the same kit text input with its type
 * attribute changed. A submit button closes the form, and the whole is drawn through the bare page
 * layout.
 */
#include "src/app/routing/misc_routes/app_login_misc_route.hpp"

#include "src/app/routing/misc_routes/bare_page.hpp"

namespace misc_routes {

namespace {

// The kit's text input with another type: the password input looks like the others.
goc::HTML ofType(const goc::HTML& input, const char* type) {
  // Keeps the element and starts with no attributes, then rebuilds the list item by item in the
  // same order.
  goc::HTML typed{input.El, {}};
  for (const goc::Item& item : input.Attrs) {
    // Only attribute items are changed, on a copy, so the kit's input stays as it was; if there
    // are several attribute items, each gets the type.
    if (const auto* attributes = item.get_if<goc::Attr>()) {
      goc::Attr changed = *attributes;
      changed.Set("type", type);
      typed.Attrs.emplace_back(std::move(changed));
    } else {
      typed.Attrs.emplace_back(item);
    }
  }
  return typed;
}

}  // namespace

void AppLoginMiscRoute::Act(engine::Context& c) const {
  const auto& inputs = *Kit->Atoms.Inputs.TextInput;
  goc::HTML form = goc::H(
      "form",
      goc::Attr{
          {"method", "post"}, {"action", "/auth/login"}, {"class", "flex flex-col space-y-2"}},
      inputs.TextInput("username", ""), ofType(inputs.TextInput("password", ""), "password"),
      goc::H("button",
             goc::Attr{{"type", "submit"}, {"class", "bg-primary-1 text-scale-0 py-2 rounded"}},
             "Login"));
  goc::HTML heading = goc::H("div", goc::Attr{{"class", "mb-4 mt-8 xl:mt-56"}},
                             Kit->Atoms.Headers.Header->H1("Login"));
  // The heading comes first and the form below it inside the centred column.
  RenderBarePage(*AppRoute, *EmptyLayout, c, goc::Nodes{std::move(heading), std::move(form)});
}

}  // namespace misc_routes
