#include "src/app/container/container.hpp"

#include <algorithm>
#include <type_traits>

#include "src/app/container/injection.hpp"

namespace container {
namespace {

// Guards a container field before its service is wired.
template <typename T>
void checkService(const std::shared_ptr<T>& service, std::string_view name) {
  if (!service) {
    lib::Panic("Nil pointer service at " + std::string(name) + " (" +
               std::string(reflect::TypeName<T>()) + ")");
  }
}

// A service as other services receive it: through the framework interface it implements, when
// it implements one.
template <typename S>
std::any handedOut(const std::shared_ptr<S>& service) {
#define TAVORO_ROLE_(Role) \
  if constexpr (std::is_base_of_v<Role, S>) return std::shared_ptr<Role>(service);
  TAVORO_ROLES(TAVORO_ROLE_)
#undef TAVORO_ROLE_
  return service;
}

bool skipped(const std::vector<std::string>& skip, std::string_view typeName) {
  return std::find(skip.begin(), skip.end(), typeName) != skip.end();
}

}  // namespace

Container::~Container() {
  // Services refer to each other; dropping the wired references lets them all go.
#define TAVORO_CLEAR_(ns, Name) \
  if (Name) ClearServiceFields(*Name);
  TAVORO_SERVICES(TAVORO_CLEAR_)
#undef TAVORO_CLEAR_
}

void Container::BuildContainer(const std::string& env) {
  ConstructContainer();
  constructionCustomization(env);
  InjectContainer({"Kit"});
}

void Container::ConstructContainer() {
  if (!Kit) Kit = std::make_shared<kit::Kit>();
#define TAVORO_ALLOCATE_(ns, Name) \
  if (!Name) Name = std::make_shared<ns::Name>();
  TAVORO_SERVICES(TAVORO_ALLOCATE_)
#undef TAVORO_ALLOCATE_
}

void Container::constructionCustomization(const std::string&) {
  *Kit = kit::Make();
#define TAVORO_DEFAULT_(Type, Name, Default) \
  if (!Name) Name = Default;
  TAVORO_INTERFACES(TAVORO_DEFAULT_)
#undef TAVORO_DEFAULT_
}

void Container::InjectContainer(const std::vector<std::string>& skip) {
  Lookup lookup = [this](std::string_view name) { return serviceByName(name); };
#define TAVORO_INJECT_(ns, Name)                            \
  checkService(Name, #Name);                                \
  if (!skipped(skip, reflect::ShortTypeName<ns::Name>())) { \
    InjectServicesIntoService(lookup, *Name);               \
  }
  TAVORO_SERVICES(TAVORO_INJECT_)
#undef TAVORO_INJECT_
}

std::any Container::serviceByName(std::string_view name) const {
  if (name == "Kit") return Kit;
#define TAVORO_BY_NAME_(ns, Name) \
  if (name == #Name) return handedOut(Name);
  TAVORO_SERVICES(TAVORO_BY_NAME_)
#undef TAVORO_BY_NAME_
#define TAVORO_IFACE_BY_NAME_(Type, Name, Default) \
  if (name == #Name) return Name;
  TAVORO_INTERFACES(TAVORO_IFACE_BY_NAME_)
#undef TAVORO_IFACE_BY_NAME_
  if (Kit) {
    if (name == "Component") return Kit->Component;
    if (name == "Atoms") return Kit->Atoms;
    if (name == "Molecules") return Kit->Molecules;
    if (name == "Organisms") return Kit->Organisms;
  }
  return {};
}

}  // namespace container
