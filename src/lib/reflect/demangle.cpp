/*
 * Turns mangled C++ symbol and type names into readable text with the Itanium ABI demangler,
 * falling back to the input.
 */
#include "src/lib/reflect/demangle.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace reflect {

std::string Demangle(const char* mangled) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> out(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  // A nonzero status means the input could not be demangled. The buffer the demangler allocates
  // with malloc is released by free once copied into the returned string.
  if (status != 0 || out == nullptr) return mangled;
  return out.get();
}

std::string DemangledName(const std::type_info& type) {
  return Demangle(type.name());
}

}  // namespace reflect
