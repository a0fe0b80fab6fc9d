/*
 * The binder tests fill these records through the binders, from contexts made by Posted or Got.
 * EveryTypeForm lists its fields with their form names through TavoroFields. FormIn and
 * FormFilesIn wrap that form, ListIn holds the list parameters, and each record's Context gathers
 * presence entries and notes on unreadable values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/tempo/instant.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/engine/request.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"

// Input records shaped as the actions' inputs are, over a form with a field of every type.
namespace binder_test {

struct EveryTypeForm {
  jsoner::RawJson Data;
  std::string Name;
  tempo::Instant StartDate;
  double Harvested = 0;
  std::int64_t Size = 0;
  bool Perennial = false;

  template <typename Self>
  static constexpr auto TavoroFields() {
    // Each form name maps to its member, so the binders read, for example, "form[start_date]" into
    // StartDate.
    return std::tuple{reflect::Field{"data", &Self::Data}, reflect::Field{"name", &Self::Name},
                      reflect::Field{"start_date", &Self::StartDate},
                      reflect::Field{"harvested", &Self::Harvested},
                      reflect::Field{"size", &Self::Size}, reflect::Field{"perennial", &Self::Perennial}};
  }
};

struct Files {
  std::string Picture;
};

struct FormIn {
  struct {
    EveryTypeForm Form;
  } Request;
  in_context::InContext Context;
};

struct FormFilesIn {
  struct {
    EveryTypeForm Form;
    binder_test::Files Files;
  } Request;
  in_context::InContext Context;
};

struct ListIn {
  struct {
    std::int64_t Page = 0;
    std::vector<fetcher::RawFilter> Filters;
    std::vector<presenter::Column> Columns;
  } Request;
  in_context::InContext Context;
};

inline engine::Context Posted(std::string body, std::string target = "/p") {
  auto request = engine::NewRequest("POST", std::move(target), std::move(body));
  // This content type marks the body as url-encoded form data.
  request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
  return engine::Context(std::move(request));
}

inline engine::Context Got(std::string target) {
  // A GET has no body, so only the query in the target carries data.
  return engine::Context(engine::NewRequest("GET", std::move(target)));
}

}  // namespace binder_test
