#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/middlewares/mae_middleware.hpp"
#include "src/lib/router/router.hpp"
#include "src/lib/validator/validator.hpp"
#include "tests/src/lib/route/fixtures.hpp"

// An action and views of a made-up operation, so the family templates of the page routes can
// run through the engine with any outcome.
namespace app_routes::testing {

struct FakeForm {
  std::string Name;
};

struct FakeIn {
  struct {
    std::string Id;
    FakeForm Form;
  } Request;
  in_context::InContext Context;
};

struct FakeSaved {
  std::string Id;
};

struct FakeRes {
  std::shared_ptr<FakeSaved> Saved;
  FakeForm Form;
  std::shared_ptr<int> FormBag;
  std::vector<std::string> FormFields;
};

struct FakeOut {
  std::shared_ptr<FakeIn> In;
  FakeRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

// The form page's own records, as the new page of a kind has them.
struct FakeFormPageIn {
  struct {
    FakeForm Form;
  } Request;
  in_context::InContext Context;
};
struct FakeFormPageOut {
  std::shared_ptr<FakeFormPageIn> In;
  struct {
    std::shared_ptr<int> FormBag;
    FakeForm Form;
    std::vector<std::string> FormFields;
  } Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

inline std::shared_ptr<message::Message> FakeMessage(std::string kind, std::string title) {
  return std::make_shared<message::Message>(
      message::Message{.Title = std::move(title), .Body = "", .Kind = std::move(kind)});
}

// Answers what the test sets: an error (the output is still given) and messages.
struct FakeMae {
  using In = FakeIn;
  using Out = FakeOut;

  fault::ErrorPtr Error;
  std::vector<std::string> Messages;

  std::pair<std::shared_ptr<Out>, fault::ErrorPtr> Act(const ctx::Context& c,
                                                       std::shared_ptr<In> in) const {
    auto out = std::make_shared<Out>();
    out->In = in;
    out->Ctx = &c;
    out->Success = Error == nullptr;
    out->Response.Saved = std::make_shared<FakeSaved>(FakeSaved{"saved-" + in->Request.Id});
    out->Response.FormBag = std::make_shared<int>(3);
    out->Response.FormFields = {"name"};
    for (const auto& m : Messages) out->Extra.Messages.push_back(FakeMessage("success", m));
    return {out, Error};
  }
};

// Writes what a page shows of its output: messages, request, location.
struct FakeView {
  goc::HTML H(const FakeOut& out) const {
    std::string text = "page id=" + out.In->Request.Id + " form=" + out.In->Request.Form.Name +
                       " at=" + out.In->Context.Location;
    for (const auto& m : out.Extra.Messages) text += " [" + m->Kind + ":" + m->Title + "]";
    return goc::H("p", text);
  }
};

struct FakeFormView {
  goc::HTML H(const FakeFormPageOut& out) const {
    std::string text = "form " + out.Response.Form.Name + " in=" + out.In->Request.Form.Name +
                       " at=" + out.In->Context.Location +
                       " bag=" + std::to_string(out.Response.FormBag ? *out.Response.FormBag : 0) +
                       " fields=" + std::to_string(out.Response.FormFields.size());
    for (const auto& m : out.Extra.Messages) text += " [" + m->Kind + ":" + m->Title + "]";
    return goc::H("p", text);
  }
};

// Reads "form[name]" into the form, as the operations' binders do.
struct FakeBinder {
  fault::ErrorPtr Bind(const ctx::Context&, FakeIn& in, const engine::Context& r) const {
    in.Request.Form.Name = r.PostForm("form[name]");
    return nullptr;
  }
};

// The binder under the name the container would hand it to a route by.
using FakeAppBinder = FakeBinder;

}  // namespace app_routes::testing

TAVORO_SERVICE_NAME(app_routes::testing, FakeMae);
TAVORO_SERVICE_NAME(app_routes::testing, FakeView);
TAVORO_SERVICE_NAME(app_routes::testing, FakeFormView);
TAVORO_SERVICE_NAME(app_routes::testing, FakeAppBinder);

namespace app_routes::testing {

using Mae = Named<FakeMae>;

// The route base's stage with the router that mounts page routes.
struct RouteStage : route::testing::Stage {
  std::shared_ptr<FakeMae> Action = std::make_shared<FakeMae>();
  router::Router Mounter{.MaeMiddleware = std::make_shared<middlewares::MaeMiddleware>(
                             middlewares::MaeMiddleware{.Config = Env.Config, .DevTool = DevTool})};

  RouteStage() {
    Engine.GET("/flashes", [app = App](engine::Context& c) {
      out_extra::OutExtra extra;
      app->RenderView(
          c,
          [&] {
            std::string titles;
            for (const auto& m : extra.Messages) titles += "[" + m->Title + "]";
            return goc::H("p", titles);
          },
          extra);
    });
  }

  // The titles of the flashes that the session of an answer holds, as a page shows them.
  std::string FlashesAfter(const engine::Response& r) const {
    const std::string body =
        Send("GET", "/flashes", {{"Cookie", route::testing::SessionCookieOf(r)}}).body;
    const std::string open = "<p>", close = "</p>";
    const auto begin = body.find(open) + open.size();
    return body.substr(begin, body.rfind(close) - begin);
  }

  template <class R>
  std::shared_ptr<R> Mount(std::shared_ptr<R> route) {
    engine::RouterGroup group = Engine.Group("/app");
    Mounter.AddRoute(group, route);
    return route;
  }
};

}  // namespace app_routes::testing
