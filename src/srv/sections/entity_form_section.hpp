#pragma once

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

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

// The form section of an entity's creation or edit page. Out is the page action's output,
// Presenter the form presenter of its form record, held under its service name;
// Target is the AppUrler operation of the URL the form posts to. An operation that takes an id
// makes an edit page: it posts to the target of the id the page was asked for (the request's,
// not the one inside the form).
template <class Out, class Presenter, auto Target>
struct EntityFormSection {
  using Form = typename Presenter::FormRecord;
  static constexpr bool kEdit =
      std::is_invocable_v<decltype(Target), const urlers::AppUrler&, const std::string&,
                          const urlers::AppUrler::Pairs&>;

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
    return PageForm{.Data = out.Response.Form,
                    .Fields = fields(out),
                    .State = kEdit ? "edit" : "new",
                    .Target = target(out),
                    .Bag = out.Response.FormBag,
                    .Location = out.In ? out.In->Context.Location : std::string(),
                    .Slot = [this](const std::any& data,
                                   const components::organisms::forms::FormField& f) {
                      return field(data, f);
                    }}
        .Section(*Kit);
  }

  // The action's fields. An edit page shown again after a refused update carries none (the
  // update action lists no fields): it gets the presenter's fields for the posted form, as the
  // creation page gets them from the create action.
  presenter::FormFields fields(const Out& out) const {
    if (kEdit && out.Response.FormFields.empty()) return FormPresenter->Setup(out.Response.Form);
    return out.Response.FormFields;
  }

  std::string target(const Out& out) const {
    if constexpr (kEdit) {
      return ((*AppUrler).*Target)(out.In ? out.In->Request.Form.Id : std::string(), {});
    } else {
      return ((*AppUrler).*Target)({});
    }
  }

  // The labelled input that the form presenter draws for the field's key.
  goc::HTML field(const std::any& data, const components::organisms::forms::FormField& f) const {
    const Form* form = std::any_cast<Form>(&data);
    if (form == nullptr) erro::P("The form data of this page is not its form record");
    return FormPresenter->FieldByKey(*form, *html_bridge::ConvertKitToLibFormField(f));
  }
};

}  // namespace sections
