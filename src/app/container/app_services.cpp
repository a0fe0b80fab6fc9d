#include "src/app/container/app_services.hpp"

namespace container {

void ConstructPart(AppServices& part) { ConstructServices(part); }

void InjectPart(AppServices& part, const Lookup& lookup, const std::vector<std::string>& skip) {
  InjectServices(part, lookup, skip);
}

std::any PartServiceByName(const AppServices& part, std::string_view name) {
  return ServiceByName(part, name);
}

void ClearPart(AppServices& part) { ClearServices(part); }

}  // namespace container
