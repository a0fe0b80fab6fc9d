#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/app/container/app_services.hpp"
#include "src/app/container/domain_services.hpp"
#include "src/app/container/framework_services.hpp"
#include "src/app/container/role_services.hpp"
#include "src/app/container/router_services.hpp"
#include "src/lib/exec/exec_interface.hpp"
#include "src/lib/kit/kit.hpp"

namespace container {

// Holds the one instance of every service, each in a field named after it (the fields come
// from one list per layer and one per role of the per-kind services), and wires them together
// by field name at start-up. Unchanged after BuildContainer returns.
struct Container : FrameworkServices, DomainServices, RoleServices, RouterServices, AppServices {
  std::shared_ptr<kit::Kit> Kit;
  // Interface fields, set to their default implementation; ExecInterface has none and stays
  // empty.
  std::shared_ptr<operating_system::OperatingSystemInterface> OperatingSystemInterface;
  std::shared_ptr<sql::Sql> Sql;
  std::shared_ptr<sql::SecondarySql> SecondarySql;
  std::shared_ptr<clocks::Time> Time;
  std::shared_ptr<exec::ExecInterface> ExecInterface;

  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container();

  void BuildContainer(const std::string& env);
  void ConstructContainer();
  void constructionCustomization(const std::string& env);
  void InjectContainer(const std::vector<std::string>& skip);

  // What the container holds under a field name, kit parts included; empty for none.
  std::any serviceByName(std::string_view name) const;
};

}  // namespace container
