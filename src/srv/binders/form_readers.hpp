/*
 * Turns each form field's C++ type into a call to the matching binder reader at compile time, then
 * fills every field of a form record through reflection. ReadPostedForm and ReadQueriedForm differ
 * only in which reader family they call, and a field type with no reader stops the build.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/form_key.hpp"
#include "src/lib/binder/binder.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/reflect/fields.hpp"

// Reads a whole form record from a request, field by field in the record's order, each under
// "form[<key>]", with the field reader of the field's type. Posted forms come from the body
// (text fields leave a presence entry), prefilled forms from the query string.
namespace binders {

// Only the branch for V is instantiated, so types must match exactly; an int or float field
// reaches the static_assert.
template <class V>
V ReadPosted(const binder::Binder& b, const std::string& key, const engine::Context& r,
             in_context::InContext& ic) {
  if constexpr (std::is_same_v<V, std::string>) {
    return b.PostFormStringField(key, r, ic);
  } else if constexpr (std::is_same_v<V, tempo::Instant>) {
    return b.PostFormTimeField(key, r, ic);
  } else if constexpr (std::is_same_v<V, double>) {
    return b.PostFormDecimalField(key, r, ic);
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    return b.PostFormIntegerField(key, r, ic);
  } else if constexpr (std::is_same_v<V, bool>) {
    return b.PostFormBooleanField(key, r, ic);
  } else {
    static_assert(std::is_same_v<V, jsoner::RawJson>, "a form field of a type no reader reads");
    return b.PostFormJsonField(key, r, ic);
  }
}

// Keeps the same type list as ReadPosted, so any type readable from the body is also readable from
// the query.
template <class V>
V ReadQueried(const binder::Binder& b, const std::string& key, const engine::Context& r,
              in_context::InContext& ic) {
  if constexpr (std::is_same_v<V, std::string>) {
    return b.QueryStringField(key, r, ic);
  } else if constexpr (std::is_same_v<V, tempo::Instant>) {
    return b.QueryTimeField(key, r, ic);
  } else if constexpr (std::is_same_v<V, double>) {
    return b.QueryDecimalField(key, r, ic);
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    return b.QueryIntegerField(key, r, ic);
  } else if constexpr (std::is_same_v<V, bool>) {
    return b.QueryBooleanField(key, r, ic);
  } else {
    static_assert(std::is_same_v<V, jsoner::RawJson>, "a form field of a type no reader reads");
    return b.QueryJsonField(key, r, ic);
  }
}

template <class Form>
void ReadPostedForm(const binder::Binder& b, const engine::Context& r, Form& form,
                    in_context::InContext& ic) {
  // Fields are read in the record's reflected order, and the loop never stops early, so a reader
  // that notes a failure in ic leaves later fields still read.
  reflect::ForEachField<Form>([&](auto field) {
    using V = typename decltype(field)::Type;
    form.*(field.Member) = ReadPosted<V>(b, forms::PostedName(field.Name), r, ic);
  });
}

template <class Form>
void ReadQueriedForm(const binder::Binder& b, const engine::Context& r, Form& form,
                     in_context::InContext& ic) {
  reflect::ForEachField<Form>([&](auto field) {
    using V = typename decltype(field)::Type;
    // Uses the same PostedName keys as the posted form, so a prefilled link names fields exactly
    // as the form posts them.
    form.*(field.Member) = ReadQueried<V>(b, forms::PostedName(field.Name), r, ic);
  });
}

}  // namespace binders
