#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/lib/jsoner/any.hpp"
#include "src/lib/reflect/fields.hpp"

namespace presenter {

// One field of a form as the presenters describe it, possibly nested. A nested field's Key is
// the dotted path of its ancestors' keys and its own segment ("step1.crops.plant_id"); the kit's
// form matches form errors to the field by it. Fields travel by shared reference, so nesting a
// list (TransformIntoTree) links the very records it was given.
struct FormField {
  std::string Key;
  std::string Label;
  // The kit's form posts the field but wraps it in a hidden container.
  bool Hidden = false;
  // Carried unchanged by every operation; JSON writes them as the JSON of what they hold, and
  // the kit's form field takes them inside its own "any" values.
  jsoner::Any Value;
  jsoner::Any Data;
  // Positions inside repeated groups, outermost first; filled into input names by
  // Presenter::NameViaIndexes.
  std::vector<std::int64_t> Indexes;
  std::vector<std::shared_ptr<FormField>> Children;
  // The prototype of a member of a repeated group: cloned once per item, and removed before
  // the fields are handed on.
  bool Template = false;

  TAVORO_FIELDS(Key, Label, Hidden, Value, Data, Indexes, Children, Template)
};

using FormFields = std::vector<std::shared_ptr<FormField>>;

}  // namespace presenter
