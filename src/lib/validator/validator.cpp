/*
 * Holds the form checks. A required-text check adds an invalidation to the bag, and a bag is valid
 * while it holds none. In development or test environments the invalid-form error also keeps the
 * bag on the dev tool's current record.
 */
#include "src/lib/validator/validator.hpp"

namespace validator {

std::shared_ptr<form::FormBag> Validator::MakeFormBag() const {
  return std::make_shared<form::FormBag>();
}

void Validator::ValidateStringRequired(
    form::FormBag& bag, std::string_view value, const std::string& field,
    const std::shared_ptr<ValidateStringRequiredMod>& mod) const {
  (void)mod;
  // Any non-empty value passes, and mod has no settings, so it is ignored.
  if (!value.empty()) return;
  bag.Invalidations.push_back(std::make_shared<form::Invalidation>(
      form::Invalidation{field, "This string field is required"}));
}

bool Validator::IsValid(const form::FormBag& bag) const {
  return bag.Invalidations.empty();
}

erro::ErrorPtr Validator::NewInvalidFormError(const ctx::Context& c,
                                              const std::shared_ptr<form::FormBag>& bag) const {
  // Only in development or test environments is the bag attached to the current dev-tool record.
  if (DevTool->Config->IsDevOrTestEnv()) DevTool->GetCurrentRecord(c)->FormBag = bag;
  return erro::NK("Invalid form", std::string(kInvalidFormKind));
}

}  // namespace validator
