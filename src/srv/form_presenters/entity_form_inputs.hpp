#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/tempo/instant.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/kit/kit.hpp"

// How a key of the entity forms is drawn: its input, posted as "form[<key>]" and filled with the
// form's value, under its label. Whichever form holds a key, it is drawn the same way; a key's
// value type picks the input, and a few keys of text values have inputs of their own ("id",
// "picture" and the relation ids).
namespace form_presenters {

goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        const std::string& value);
goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        const tempo::Instant& value);
goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        double value);
goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        std::int64_t value);
goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        bool value);
goc::HTML DrawFormInput(const kit::Kit& kit, std::string_view key, std::string_view label,
                        const jsoner::RawJson& value);

}  // namespace form_presenters
