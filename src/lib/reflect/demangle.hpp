#pragma once

#include <string>
#include <typeinfo>

namespace reflect {

// The readable form of a compiler symbol or type name ("maes::CreateGardenMaeIn"); a name that
// does not demangle comes back unchanged.
std::string Demangle(const char* mangled);
// The readable name of a type known only at run time.
std::string DemangledName(const std::type_info& type);

}  // namespace reflect
