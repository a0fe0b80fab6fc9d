#pragma once

namespace validator {

// Settings of the required-text check; it has none yet.
struct ValidateStringRequiredMod {};

}  // namespace validator
