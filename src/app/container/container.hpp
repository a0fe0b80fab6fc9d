#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/app/container/services.hpp"
#include "src/lib/kit/kit.hpp"

namespace container {

// Holds the one instance of every service, each in a field named after it, and wires them
// together by field name at start-up. Unchanged after BuildContainer returns.
struct Container {
  std::shared_ptr<kit::Kit> Kit;
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_
#define TAVORO_INTERFACE_FIELD_(Type, Name, Default) std::shared_ptr<Type> Name;
  TAVORO_INTERFACES(TAVORO_INTERFACE_FIELD_)
#undef TAVORO_INTERFACE_FIELD_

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
