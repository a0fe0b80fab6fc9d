#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "src/lib/engine/context.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/route/api_route.hpp"
#include "src/lib/route/relation_ids.hpp"

namespace api_routes {

// The JSON route of one operation (mae::CreateGardenMae): reads the body into the action's input
// (the form for create and update, the whole request for a list), runs the action and answers the
// bytes of the operation's JSON view. A body that cannot be read, or a form whose relation ids are
// no ids (route::StoredRelationId), is answered 400 with no body, and nothing runs; an error of
// the action or the view is raised.
template <class Mae, class View>
struct MaeApiRoute {
  std::shared_ptr<route::ApiRoute> ApiRoute;
  std::shared_ptr<View> JsonView;
  std::shared_ptr<Mae> Action;

  void Act(engine::Context& c) const {
    auto in = std::make_shared<typename Mae::In>();
    ApiRoute->PopulateInContext(c, in->Context);
    if (!route::BindJsonBody(c.Body(), body(*in)) || !relationIdsStored(*in)) {
      return c.AbortWithStatus(400);
    }
    auto [out, err] = Action->Act(c, in);
    lib::Poe(err);
    auto [bytes, viewErr] = JsonView->Json(*out);
    lib::Poe(viewErr);
    // The answer goes out as plain text, as the API has always labelled it.
    c.Data(200, kContentType, std::move(bytes));
  }

  static constexpr std::string_view kContentType = "text/plain; charset=utf-8";

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"ApiRoute", &Self::ApiRoute},
                      reflect::Field{reflect::ServiceName<View>::kValue, &Self::JsonView},
                      reflect::Field{reflect::ServiceName<Mae>::kValue, &Self::Action}};
  }

 private:
  static auto& body(typename Mae::In& in) {
    if constexpr (requires { in.Request.Form; }) {
      return in.Request.Form;
    } else {
      return in.Request;
    }
  }

  // The form's relation ids as they will be stored, so that the answer names the rows it links.
  static bool relationIdsStored(typename Mae::In& in) {
    if constexpr (requires { typename View::Entity; }) {
      return route::StoreRelationIds<typename View::Entity>(in.Request.Form);
    } else {
      return true;
    }
  }
};

}  // namespace api_routes
