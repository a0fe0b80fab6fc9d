#include "src/app/container/domain_services.hpp"

namespace container {

void ConstructPart(DomainServices& part) { ConstructServices(part); }

void InjectPart(DomainServices& part, const Lookup& lookup, const std::vector<std::string>& skip) {
  InjectServices(part, lookup, skip);
}

std::any PartServiceByName(const DomainServices& part, std::string_view name) {
  return ServiceByName(part, name);
}

void ClearPart(DomainServices& part) { ClearServices(part); }

}  // namespace container
