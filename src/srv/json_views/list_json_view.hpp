#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/entity_list.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/reflect/field_of_type.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/serializer/entity_serializer.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/json_views/answer.hpp"

namespace json_views {

// The answer of a list of kind E: "items" (the page's entities as the serializer writes them),
// "list" (its "Docs" and "Columns") and "page" (the pagination with the read it describes) on
// success, else "messages".
template <class Out, class E>
struct ListJsonView {
  std::shared_ptr<serializer::EntitySerializer<E>> Serializer;

  std::pair<std::string, fault::ErrorPtr> Json(const Out& out) const {
    Answer answer;
    if (!out.Success) {
      answer.Values["messages"] = out.Extra.Messages;
      return answer.Bytes();
    }
    const auto& res = out.Response;
    auto [items, err] =
        Serializer->SetToJson(reflect::FieldOfType<std::vector<std::shared_ptr<E>>>(res));
    if (err) return {std::string(), err};
    answer.Raw("items", std::move(items));
    fault::ErrorPtr failure;
    if (!answer.Encoded("page",
                        reflect::FieldOfType<std::shared_ptr<fetcher::FetcherPagination>>(res),
                        failure)) {
      return {std::string(), failure};
    }
    auto [list, listErr] = listToJson(res.List);
    if (listErr) return {std::string(), listErr};
    answer.Raw("list", std::move(list));
    return answer.Bytes();
  }

  // {"Docs":...,"Columns":...}: the documents in the entity JSON (null when there are none).
  std::pair<std::string, fault::ErrorPtr> listToJson(const maes::EntityList<E>& list) const {
    std::string docs = "null";
    if (!list.Docs.empty()) {
      auto [json, err] = Serializer->SetToJson(list.Docs);
      if (err) return {std::string(), err};
      docs = std::move(json);
    }
    auto [columns, err] = jsoner::TryEncode(list.Columns);
    if (err) return {std::string(), err};
    return {"{\"Docs\":" + docs + ",\"Columns\":" + columns + "}", nullptr};
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{table::RoleName<E, "Serializer">::Value, &Self::Serializer}};
  }
};

}  // namespace json_views
