/*
 * Turns the output of a create or update of kind E into JSON. On failure, Json writes only the
 * messages and the form bag. On success, the response's entity goes through Serializer into a raw
 * "item", and the form bag and form fields are each encoded separately. Any error returns an empty
 * string with that error, never a partial answer.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/lib/reflect/field_of_type.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/serializer/entity_serializer.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/json_views/answer.hpp"

namespace json_views {

// The answer of a create or update of kind E: "form_bag", "form_fields" and "item" (the entity
// as its serializer writes it) on success, else "form_bag" and "messages".
template <class Out, class E>
struct FormJsonView {
  using Entity = E;

  std::shared_ptr<serializer::EntitySerializer<E>> Serializer;

  std::pair<std::string, fault::ErrorPtr> Json(const Out& out) const {
    Answer answer;
    const auto& res = out.Response;
    if (!out.Success) {
      answer.Values["messages"] = out.Extra.Messages;
      answer.Values["form_bag"] = res.FormBag;
      return answer.Bytes();
    }
    fault::ErrorPtr failure;
    const auto& entity = reflect::FieldOfType<std::shared_ptr<E>>(res);
    if (entity) {
      auto [item, err] = Serializer->OneToJson(*entity);
      if (err) return {std::string(), err};
      answer.Raw("item", std::move(item));
    } else {
      // A null entity still yields the key, as JSON null.
      answer.Values["item"] = nullptr;
    }
    // Short-circuits: if form_bag fails, form_fields is never encoded and failure holds form_bag's
    // error.
    if (!answer.Encoded("form_bag", res.FormBag, failure) ||
        !answer.Encoded("form_fields", res.FormFields, failure)) {
      return {std::string(), failure};
    }
    return answer.Bytes();
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{table::RoleName<E, "Serializer">::Value, &Self::Serializer}};
  }
};

}  // namespace json_views
