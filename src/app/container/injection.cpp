/*
 * Turns a type_info's mangled name into readable text with the Itanium ABI demangler, falling back
 * to the raw name.
 */
#include "src/app/container/injection.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace container {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status != 0 || out == nullptr) return type.name();
  std::string name(out);
  std::free(out);
  return name;
}

}  // namespace container
