#pragma once

#include <string_view>

#include "src/lib/reflect/service_name.hpp"

namespace app_routes {

// A service a route holds, with the name the container knows it by: the name declared beside
// the service (TAVORO_SERVICE_NAME).
template <class T>
struct Named {
  using Type = T;
  static constexpr std::string_view kName = reflect::ServiceName<T>::kValue;
};

}  // namespace app_routes
