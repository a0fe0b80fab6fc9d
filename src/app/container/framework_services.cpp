#include "src/app/container/framework_services.hpp"

namespace container {

void ConstructPart(FrameworkServices& part) { ConstructServices(part); }

void InjectPart(FrameworkServices& part, const Lookup& lookup, const std::vector<std::string>& skip) {
  InjectServices(part, lookup, skip);
}

std::any PartServiceByName(const FrameworkServices& part, std::string_view name) {
  return ServiceByName(part, name);
}

void ClearPart(FrameworkServices& part) { ClearServices(part); }

}  // namespace container
