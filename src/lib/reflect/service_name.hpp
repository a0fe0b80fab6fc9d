#pragma once

#include <string_view>

namespace reflect {

// The name the container wires a service by. Many services are aliases of one template, so the
// name cannot be read off the type: each is declared once, with TAVORO_SERVICE_NAME beside the
// service's own declaration, and read from here wherever the name is needed. A service whose
// name was never declared fails to compile where it is asked for.
template <class T>
struct ServiceName;

}  // namespace reflect

// Declares that the service Space::Name is wired by the name "Name". At namespace scope, after
// the service's declaration.
#define TAVORO_SERVICE_NAME(Space, Name)              \
  template <>                                         \
  struct reflect::ServiceName<Space::Name> {          \
    static constexpr std::string_view kValue = #Name; \
  }
