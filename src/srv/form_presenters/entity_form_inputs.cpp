/*
 * Draws one input of an entity form for a key. Overloads on the value's type pick the input, each
 * named by PostedName(key) and filled with the value, and every one but the id wraps its input in
 * a labelled field. Only the text overload looks at the key itself: "id", "picture" and the keys
 * in kAutocompleteKeys get their own inputs before it falls back to a plain text input.
 */
#include "src/srv/form_presenters/entity_form_inputs.hpp"

#include <array>
#include <utility>

#include "src/dat/forms/form_key.hpp"

namespace form_presenters {
namespace {

using forms::PostedName;

// The relation keys and the autocomplete list each one's select asks for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAutocompleteKeys = {{
    {"garden_id", "gardens"},
    {"plantation_id", "plantations"},
    {"plant_id", "plants"},
}};

// Shared by every visible input, so each one sits under its label in the same kind of field.
goc::HTML labelled(const kit::Kit& kit, std::string_view label, goc::HTML input) {
  return kit.Atoms.Fields.Field->Field(std::string(label), std::move(input));
}

}  // namespace

goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        const std::string& value) {
  const auto& inputs = kit.Atoms.Inputs;
  // The id travels with the form but is never shown: the bare hidden input, no label.
  if (key == "id") {
    // labelled is not used here; the hidden field gets the label and the hidden input directly.
    return kit.Atoms.Fields.Field->HiddenField(
        std::string(label), inputs.HiddenInput->HiddenInput(PostedName(key), value));
  }
  // The stored reference stays editable as text beside the upload of a new file.
  if (key == "picture") {
    // The text input posts the current reference as form[picture], while the file input is named
    // by the bare key rather than PostedName(key), so an upload is sent under its own name.
    return labelled(kit, label,
                    kit.Component->Ds({inputs.TextInput->TextInput(PostedName(key), value),
                                       inputs.FileInput->FileInput(std::string(key))}));
  }
  // Linear scan of the three relation keys. For example, "plant_id" matches the third entry and
  // its select asks for the "plants" list. A key in none of them falls through to the plain text
  // input.
  for (const auto& [relation, autocomplete] : kAutocompleteKeys) {
    if (key == relation) {
      return labelled(kit, label,
                      inputs.AdvancedSelectInput->AdvancedSelectInput2(PostedName(key), value,
                                                                       std::string(autocomplete)));
    }
  }
  return labelled(kit, label, inputs.TextInput->TextInput(PostedName(key), value));
}

// From here on the key only names the input; the value's type alone picks the input.
goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        const tempo::Instant& value) {
  return labelled(kit, label,
                  kit.Atoms.Inputs.DatetimeInput->DatetimeInput(PostedName(key), value));
}

goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        double value) {
  return labelled(kit, label, kit.Atoms.Inputs.DecimalInput->DecimalInput(PostedName(key), value));
}

goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        std::int64_t value) {
  return labelled(kit, label, kit.Atoms.Inputs.IntegerInput->IntegerInput(PostedName(key), value));
}

goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        bool value) {
  return labelled(kit, label, kit.Atoms.Inputs.BooleanInput->BooleanInput(PostedName(key), value));
}

goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        const jsoner::RawJson& value) {
  // Only the raw text of the JSON value reaches the input.
  return labelled(kit, label, kit.Atoms.Inputs.JsonInput->JsonInput(PostedName(key), value.Text));
}

}  // namespace form_presenters
