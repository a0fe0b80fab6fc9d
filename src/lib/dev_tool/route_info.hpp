#pragma once

#include <map>
#include <string>

#include "src/lib/reflect/fields.hpp"

namespace dev_tool {

// The route and action facts of one request, written to JSON under the field names.
struct RouteInfo {
  std::string Route;
  std::string RouteUrl;
  std::string RouteMethod;
  std::string Mae;
  std::string MaeIn;
  std::string MaeOut;
  std::string Duration;
  std::map<std::string, std::string> Params;

  TAVORO_FIELDS(Route, RouteUrl, RouteMethod, Mae, MaeIn, MaeOut, Duration, Params)
};

}  // namespace dev_tool
