#include "src/lib/kit/Kit.hpp"

namespace kit {

Kit Make() { return Kit(ornavo::New()); }

}  // namespace kit
