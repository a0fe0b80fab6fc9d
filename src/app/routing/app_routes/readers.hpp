#pragma once

#include <memory>
#include <tuple>

#include "src/lib/engine/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/app_route.hpp"

namespace app_routes {

// How a route fills its action's request. A reader is a base of the route: its fields, if
// any, join the route's own.

// The input carries its context only (home, tool pages and tool actions).
struct ReadsNothing {
  template <class Self>
  static constexpr auto ReaderFields() {
    return std::tuple<>{};
  }
  template <class In>
  void Read(const route::AppRoute&, const ctx::Context&, In&, const engine::Context&) const {}
};

// The query value "id" (show, delete).
struct ReadsId {
  template <class Self>
  static constexpr auto ReaderFields() {
    return std::tuple<>{};
  }
  template <class In>
  void Read(const route::AppRoute& app, const ctx::Context&, In& in,
            const engine::Context& r) const {
    in.Request.Id = app.GetId(r);
  }
};

// Whatever the operation's binder reads (Binder: a Named binder). Binders report no error;
// a field they cannot read raises.
template <class Binder>
struct Binds {
  std::shared_ptr<typename Binder::Type> AppBinder;

  template <class Self>
  static constexpr auto ReaderFields() {
    return std::tuple{reflect::Field{Binder::kName, &Self::AppBinder}};
  }
  template <class In>
  void Read(const route::AppRoute&, const ctx::Context& c, In& in,
            const engine::Context& r) const {
    AppBinder->Bind(c, in, r);
  }
};

}  // namespace app_routes
