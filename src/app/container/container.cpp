/*
 * Builds, wires, looks up and tears down the container's services. BuildContainer constructs every
 * part, sets defaults for the interface fields and the database's opening statements, then injects
 * each part by name through serviceByName. forEachPart fixes one part order for all of this, and
 * serviceByName searches in that same order.
 */
#include "src/app/container/container.hpp"

#include "src/mdl/indexes.hpp"

namespace container {
namespace {

// Every list of services, in the order they are made, wired and looked up.
template <typename F>
void forEachPart(Container& c, F&& f) {
  // The order is framework, domain, role parts, router, then app; construction, injection and the
  // destructor all reuse it.
  f(PartWiring<FrameworkServices>(), static_cast<FrameworkServices&>(c));
  f(PartWiring<DomainServices>(), static_cast<DomainServices&>(c));
  ForEachRolePart(static_cast<RoleServices&>(c), f);
  f(PartWiring<RouterServices>(), static_cast<RouterServices&>(c));
  f(PartWiring<AppServices>(), static_cast<AppServices&>(c));
}

}  // namespace

Container::~Container() {
  // Services refer to each other; dropping the wired references lets them all go.
  forEachPart(*this, [](auto wiring, auto& part) { wiring.Clear(part); });
}

void Container::BuildContainer(const std::string& env) {
  ConstructContainer();
  constructionCustomization(env);
  InjectContainer({"Kit"});
}

void Container::ConstructContainer() {
  // A Kit set before construction is kept. Customization later overwrites what it points to, not
  // the pointer itself.
  if (!Kit) Kit = std::make_shared<kit::Kit>();
  forEachPart(*this, [](auto wiring, auto& part) { wiring.Construct(part); });
}

void Container::constructionCustomization(const std::string&) {
  *Kit = kit::Make();
  // An interface field preset by the caller wins; otherwise it shares the object of its Ipl
  // service.
  if (!OperatingSystemInterface) OperatingSystemInterface = OperatingSystemIpl;
  if (!Sql) Sql = SqliteFsSqlIpl;
  if (!SecondarySql) SecondarySql = PgSqlIpl;
  if (!Time) Time = TimeIpl;
  // assign replaces any earlier statements with the full index list, so SqlDb must already be
  // constructed at this point.
  SqlDb->Data.OpeningStatements.assign(mdl::kIndexes.begin(), mdl::kIndexes.end());
}

void Container::InjectContainer(const std::vector<std::string>& skip) {
  Lookup lookup = [this](std::string_view name) { return serviceByName(name); };
  forEachPart(*this, [&](auto wiring, auto& part) { wiring.Inject(part, lookup, skip); });
}

std::any Container::serviceByName(std::string_view name) const {
  // A named field returns an any holding its pointer even when that pointer is empty, so
  // ExecInterface always counts as found.
  if (name == "Kit") return Kit;
  if (name == "OperatingSystemInterface") return OperatingSystemInterface;
  if (name == "Sql") return Sql;
  if (name == "SecondarySql") return SecondarySql;
  if (name == "Time") return Time;
  if (name == "ExecInterface") return ExecInterface;
  std::any found = PartWiring<FrameworkServices>::ServiceByName(*this, name);
  if (!found.has_value()) found = PartWiring<DomainServices>::ServiceByName(*this, name);
  if (!found.has_value()) found = RoleServiceByName(*this, name);
  if (!found.has_value()) found = PartWiring<RouterServices>::ServiceByName(*this, name);
  if (!found.has_value()) found = PartWiring<AppServices>::ServiceByName(*this, name);
  if (found.has_value()) return found;
  // Kit members are reached only when no part has a field with that name.
  if (Kit) {
    if (name == "Component") return Kit->Component;
    if (name == "Atoms") return Kit->Atoms;
    if (name == "Molecules") return Kit->Molecules;
    if (name == "Organisms") return Kit->Organisms;
  }
  return {};
}

}  // namespace container
