#include "src/app/routing/misc_routes/app_login_misc_route.hpp"

#include "ornavo/goc/render.hpp"

namespace misc_routes {

namespace {

goc::HTML input(const char* name, const char* type) {
  return goc::H("input", goc::Attr{{"class", "border border-scale-3 px-3 py-2 rounded-md"},
                                   {"name", name},
                                   {"role", "textbox"},
                                   {"type", type},
                                   {"value", ""}});
}

}  // namespace

void AppLoginMiscRoute::Act(engine::Context& c) const {
  const goc::HTML form = goc::H(
      "form",
      goc::Attr{
          {"action", "/auth/login"}, {"class", "flex flex-col space-y-2"}, {"method", "post"}},
      input("username", "text"), input("password", "password"),
      goc::H("button",
             goc::Attr{{"class", "bg-primary-1 text-scale-0 py-2 rounded"}, {"type", "submit"}},
             "Login"));
  const goc::HTML content = goc::H(
      "div",
      goc::Attr{{"class", "flex flex-col items-center justify-center py-12 px-4 sm:px-6 lg:px-8"}},
      goc::H("div", goc::Attr{{"class", "mb-4 mt-8 xl:mt-56"}}, goc::H("h1", "Login")), form);
  const goc::HTML page =
      EmptyLayout->H(goc::H("body", goc::Attr{{"class", "theme-light bg-gray-50"}}, content));
  c.Data(200, "text/html; charset=utf-8", "<!DOCTYPE html>\n" + goc::RenderRoot(page));
}

}  // namespace misc_routes
