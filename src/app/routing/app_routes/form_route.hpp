#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "src/app/routing/app_routes/readers.hpp"
#include "src/app/routing/app_routes/route_of.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace app_routes {

// The output record of the form page, built from a failed submission: its input carries the
// submitted form and the submission's context (so its location is the POST's URI); its response
// the submitted form, the invalidations and the form's fields; its success, context and extra
// are the submission's (extra's messages already merged with the flashes).
template <class FormOut, class In, class Out>
std::shared_ptr<FormOut> ConvertOut(const In& in, const Out& out) {
  using FormIn = typename decltype(FormOut::In)::element_type;
  auto formIn = std::make_shared<FormIn>();
  formIn->Request.Form = in.Request.Form;
  formIn->Context = in.Context;
  auto page = std::make_shared<FormOut>();
  page->In = std::move(formIn);
  if constexpr (requires { page->Response.FormScope; }) {
    page->Response.FormScope = out.Response.FormScope;
  } else {
    // The edit page too shows what was posted rather than the stored entity.
    if constexpr (requires { page->Response.Form; }) page->Response.Form = in.Request.Form;
    page->Response.FormBag = out.Response.FormBag;
    page->Response.FormFields = out.Response.FormFields;
  }
  page->Success = out.Success;
  page->Ctx = out.Ctx;
  page->Extra = out.Extra;
  return page;
}

// POST: a form submission (create, update, perform-renew-orders). Binds the posted form and
// runs the action. When the action finds the form invalid, the form page (FormView over a
// FormOut built by ConvertOut) is shown again with status 200 and the action's messages;
// any other error is raised; a success keeps the messages as flashes and redirects, by
// default to Target. Binder, Mae and FormView are Named services.
template <table::Literal Path, class Binder, class Mae, class FormView, class FormOut,
          class Target>
class FormRoute : public RouteOf<"POST", Path>, public Binds<Binder> {
 public:
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<typename Mae::Type> Action;
  std::shared_ptr<typename FormView::Type> FormPage;

  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context& c) const override {
    auto in = Opened<typename Mae::Type>(*AppRoute, c);
    this->Read(*AppRoute, c, *in, c);
    auto [out, err] = Action->Act(c, in);
    if (err && AppRoute->CanRenderView(err)) {
      // Converted inside the page function, after the flashes are merged into extra.
      auto page = [&] {
        const auto formOut = ConvertOut<FormOut>(*in, *out);
        return FormPage->H(*formOut);
      };
      AppRoute->RenderView(c, page, out->Extra);
      return {in, out};
    }
    AppRoute->RenderError(c, err);
    FlashAndRedirect(*AppRoute, c, *out, Target::Of(*AppUrler, *in, *out));
    return {in, out};
  }

  template <class Self>
  static constexpr auto TavoroFields() {
    return std::tuple_cat(std::tuple{reflect::Field{"AppRoute", &Self::AppRoute},
                                     reflect::Field{"AppUrler", &Self::AppUrler}},
                          Binds<Binder>::template ReaderFields<Self>(),
                          std::tuple{reflect::Field{Mae::kName, &Self::Action},
                                     reflect::Field{FormView::kName, &Self::FormPage}});
  }
};

}  // namespace app_routes
