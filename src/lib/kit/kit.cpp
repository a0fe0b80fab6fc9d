#include "src/lib/kit/kit.hpp"

namespace kit {

Kit Make() { return Kit(ornavo::New()); }

}  // namespace kit
