/*
 * Joins all twenty per-role service lists into RoleServices by inheritance, so one object carries
 * every role list as a base subobject. ForEachRolePart hands a value-initialized PartWiring for
 * each of fifty lists, paired with the base subobject that list belongs to, to a caller's
 * function; RoleServiceByName asks the same fifty wirings, in the same order, for a service by
 * name and keeps the first hit. Roles split by kind, such as the nine mae kinds, appear once per
 * kind in both walks, always with the same base, and a new list has to be added to both walks at
 * the same position.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <any>
#include <string_view>

#include "src/app/container/api_route_services.hpp"
#include "src/app/container/app_route_services.hpp"
#include "src/app/container/binder_services.hpp"
#include "src/app/container/completer_services.hpp"
#include "src/app/container/fetcher_services.hpp"
#include "src/app/container/form_presenter_services.hpp"
#include "src/app/container/form_validator_services.hpp"
#include "src/app/container/handler_services.hpp"
#include "src/app/container/html_view_services.hpp"
#include "src/app/container/hydrator_services.hpp"
#include "src/app/container/json_view_services.hpp"
#include "src/app/container/mae_services.hpp"
#include "src/app/container/molder_services.hpp"
#include "src/app/container/presenter_services.hpp"
#include "src/app/container/relationer_services.hpp"
#include "src/app/container/searcher_services.hpp"
#include "src/app/container/serializer_services.hpp"
#include "src/app/container/show_presenter_services.hpp"
#include "src/app/container/stringer_services.hpp"
#include "src/app/container/table_services.hpp"

namespace container {

// Every per-role list of services.
struct RoleServices : ApiRouteServices, AppRouteServices, BinderServices, CompleterServices, FetcherServices, FormPresenterServices, FormValidatorServices, HandlerServices, HtmlViewServices, HydratorServices, JsonViewServices, MaeServices, MolderServices, PresenterServices, RelationerServices, SearcherServices, SerializerServices, ShowPresenterServices, StringerServices, TableServices {};

// Calls f(wiring, part) for every per-role list, in a fixed order.
template <typename F>
void ForEachRolePart(RoleServices& s, F&& f) {
  // f receives a different PartWiring type on each call, so it must accept any wiring, for example
  // a generic lambda; it is called as an lvalue, not forwarded, so one f object sees all fifty
  // calls in turn, and each static_cast is a compile-time upcast to a direct base of s.
  f(PartWiring<ApiRouteServicesGarden>(), static_cast<ApiRouteServices&>(s));
  f(PartWiring<ApiRouteServicesGardenTask>(), static_cast<ApiRouteServices&>(s));
  f(PartWiring<ApiRouteServicesPlant>(), static_cast<ApiRouteServices&>(s));
  f(PartWiring<ApiRouteServicesPlantTask>(), static_cast<ApiRouteServices&>(s));
  f(PartWiring<ApiRouteServicesPlantation>(), static_cast<ApiRouteServices&>(s));
  f(PartWiring<ApiRouteServicesSeedProgram>(), static_cast<ApiRouteServices&>(s));
  f(PartWiring<ApiRouteServicesUser>(), static_cast<ApiRouteServices&>(s));
  // Api routes cover seven kinds; app routes cover nine, adding Event and Tools, and each of these
  // nine calls gets the same AppRouteServices subobject.
  f(PartWiring<AppRouteServicesEvent>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesGarden>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesGardenTask>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesPlant>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesPlantTask>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesPlantation>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesSeedProgram>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesTools>(), static_cast<AppRouteServices&>(s));
  f(PartWiring<AppRouteServicesUser>(), static_cast<AppRouteServices&>(s));
  // Binder through Handler are single lists, so the wiring type and the cast type are the same.
  f(PartWiring<BinderServices>(), static_cast<BinderServices&>(s));
  f(PartWiring<CompleterServices>(), static_cast<CompleterServices&>(s));
  f(PartWiring<FetcherServices>(), static_cast<FetcherServices&>(s));
  f(PartWiring<FormPresenterServices>(), static_cast<FormPresenterServices&>(s));
  f(PartWiring<FormValidatorServices>(), static_cast<FormValidatorServices&>(s));
  f(PartWiring<HandlerServices>(), static_cast<HandlerServices&>(s));
  // Html views repeat the nine-kind pattern of app routes, all on the HtmlViewServices subobject.
  f(PartWiring<HtmlViewServicesEvent>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesGarden>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesGardenTask>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesPlant>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesPlantTask>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesPlantation>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesSeedProgram>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesTools>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HtmlViewServicesUser>(), static_cast<HtmlViewServices&>(s));
  f(PartWiring<HydratorServices>(), static_cast<HydratorServices&>(s));
  f(PartWiring<JsonViewServices>(), static_cast<JsonViewServices&>(s));
  // The nine mae wirings, among them MaeServicesPlant, MaeServicesTools and MaeServicesUser
  // declared above, are each paired with s viewed as MaeServices, not with their own per-kind
  // struct.
  f(PartWiring<MaeServicesEvent>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesGarden>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesGardenTask>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesPlant>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesPlantTask>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesPlantation>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesSeedProgram>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesTools>(), static_cast<MaeServices&>(s));
  f(PartWiring<MaeServicesUser>(), static_cast<MaeServices&>(s));
  // Molder, presenter and relationer lists come from the X-macro headers; here again the wiring
  // type and the cast type match.
  f(PartWiring<MolderServices>(), static_cast<MolderServices&>(s));
  f(PartWiring<PresenterServices>(), static_cast<PresenterServices&>(s));
  f(PartWiring<RelationerServices>(), static_cast<RelationerServices&>(s));
  f(PartWiring<SearcherServices>(), static_cast<SearcherServices&>(s));
  f(PartWiring<SerializerServices>(), static_cast<SerializerServices&>(s));
  f(PartWiring<ShowPresenterServices>(), static_cast<ShowPresenterServices&>(s));
  f(PartWiring<StringerServices>(), static_cast<StringerServices&>(s));
  // Fiftieth and last call; this order is also the order RoleServiceByName searches in.
  f(PartWiring<TableServices>(), static_cast<TableServices&>(s));
}

// What a per-role list holds under a service name; empty for none.
inline std::any RoleServiceByName(const RoleServices& s, std::string_view name) {
  // Starts empty, which both marks that nothing is found yet and is the value returned when no
  // wiring knows the name.
  std::any found;
  // Each line queries only while found is still empty, so the first wiring in this order to return
  // a non-empty any wins and later lists are not asked; this first check always passes, and
  // ServiceByName receives the whole RoleServices rather than a base subobject as in
  // ForEachRolePart.
  if (!found.has_value()) found = PartWiring<ApiRouteServicesGarden>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<ApiRouteServicesGardenTask>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<ApiRouteServicesPlant>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<ApiRouteServicesPlantTask>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<ApiRouteServicesPlantation>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<ApiRouteServicesSeedProgram>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<ApiRouteServicesUser>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesEvent>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesGarden>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesGardenTask>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesPlant>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesPlantTask>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesPlantation>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesSeedProgram>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesTools>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<AppRouteServicesUser>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<BinderServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<CompleterServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<FetcherServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<FormPresenterServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<FormValidatorServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HandlerServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesEvent>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesGarden>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesGardenTask>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesPlant>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesPlantTask>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesPlantation>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesSeedProgram>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesTools>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HtmlViewServicesUser>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<HydratorServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<JsonViewServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesEvent>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesGarden>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesGardenTask>::ServiceByName(s, name);
  // Worked case: for a name that only MaeServicesPlant answers, the 36 queries above return empty,
  // this one fills found, and the 13 checks below are skipped.
  if (!found.has_value()) found = PartWiring<MaeServicesPlant>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesPlantTask>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesPlantation>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesSeedProgram>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesTools>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MaeServicesUser>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<MolderServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<PresenterServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<RelationerServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<SearcherServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<SerializerServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<ShowPresenterServices>::ServiceByName(s, name);
  if (!found.has_value()) found = PartWiring<StringerServices>::ServiceByName(s, name);
  // Last query; a name answered by two lists resolves to the one earlier in this order, so
  // reordering these lines can change which service comes back.
  if (!found.has_value()) found = PartWiring<TableServices>::ServiceByName(s, name);
  // The caller gets the any exactly as ServiceByName filled it; std::any_cast to a type other than
  // the stored one throws std::bad_any_cast, or yields nullptr in the pointer form.
  return found;
}

}  // namespace container
