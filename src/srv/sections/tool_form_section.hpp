#pragma once

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ornavo/components/organisms/forms/form_field.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/html_bridge/html_bridge.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/sections/page_form.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// The form section of a tool page, over the form scope of the page action's output. Presenter
// is the form presenter of the tool's form, held under its service name; Target
// the AppUrler operation of the URL the form posts to, or none (the form posts back to its page).
// A presenter that draws fields by key draws the scope's form; a tool form without fields is
// drawn fresh, whatever the output carries.
template <class Out, class Presenter, auto Target = nullptr>
struct ToolFormSection {
  using Form = std::remove_cvref_t<decltype(std::declval<const Out&>().Response.FormScope.Form)>;
  static constexpr bool kDrawsFields = requires(const Presenter& p, const Form& f,
                                                const presenter::FormField& field) {
    p.FieldByKey(f, field);
  };

  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<Presenter> FormPresenter;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{
        reflect::Field{"AppUrler", &Self::AppUrler}, reflect::Field{"Kit", &Self::Kit},
        reflect::Field{reflect::ServiceName<Presenter>::kValue, &Self::FormPresenter}};
  }

  goc::HTML H(const Out& out) const {
    const auto& scope = out.Response.FormScope;
    std::any data;
    if constexpr (kDrawsFields) {
      data = scope.Form;
    } else {
      data = Form{};
    }
    return PageForm{.Data = std::move(data),
                    .Fields = scope.FormFields,
                    .Target = target(),
                    .Bag = scope.FormBag,
                    .Location = out.In ? out.In->Context.Location : std::string(),
                    .Slot = [this](const std::any& d,
                                   const components::organisms::forms::FormField& f) {
                      return field(d, f);
                    }}
        .Section(*Kit);
  }

  std::string target() const {
    // Decided by the type: a member pointer compared in a constant expression is refused by
    // the sanitizer build.
    if constexpr (std::is_null_pointer_v<decltype(Target)>) {
      return "";
    } else {
      return ((*AppUrler).*Target)({});
    }
  }

  goc::HTML field(const std::any& data, const components::organisms::forms::FormField& f) const {
    if constexpr (kDrawsFields) {
      const Form* form = std::any_cast<Form>(&data);
      if (form == nullptr) erro::P("The form data of this page is not its form record");
      return FormPresenter->FieldByKey(*form, *html_bridge::ConvertKitToLibFormField(f));
    } else {
      return goc::HTML{};
    }
  }
};

}  // namespace sections
