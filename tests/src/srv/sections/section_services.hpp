#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "tests/src/srv/presenters/services.hpp"

namespace sections_test {

// The services a section draws with, wired by hand as the container's local injection would.
struct Sections : presenters_test::Services {
  template <class S>
  std::shared_ptr<S> Wire() const {
    auto s = std::make_shared<S>();
    s->AppUrler = urler;
    s->Kit = kit;
    if constexpr (requires { s->Presenter->ColumnByKey("", std::declval<typename S::E>()); }) {
      s->Presenter = List<typename S::E>();
    } else if constexpr (requires { s->Presenter; }) {
      s->Presenter = Show<typename S::E>();
    }
    return s;
  }
};

// A page read: total rows, the page shown and its size.
inline std::shared_ptr<fetcher::FetcherPagination> Page(std::int64_t total, std::int64_t page,
                                                        std::int64_t perPage) {
  auto p = std::make_shared<fetcher::FetcherPagination>();
  p->Total = total;
  p->Page = page;
  p->PerPage = perPage;
  return p;
}

// n records of kind E with the ids 1..n and the given name.
template <class E>
std::vector<std::shared_ptr<E>> Rows(int n, const std::string& name = "Rose") {
  std::vector<std::shared_ptr<E>> rows;
  for (int i = 1; i <= n; ++i) {
    auto e = std::make_shared<E>();
    e->Id = std::to_string(i);
    e->Name = name;
    rows.push_back(std::move(e));
  }
  return rows;
}

// The columns as a list action hands them over.
inline std::vector<std::shared_ptr<presenter::Column>> Listed(
    const std::vector<presenter::Column>& columns) {
  std::vector<std::shared_ptr<presenter::Column>> out;
  for (const auto& c : columns) out.push_back(std::make_shared<presenter::Column>(c));
  return out;
}

inline bool Has(const std::string& html, const std::string& part) {
  return html.find(part) != std::string::npos;
}

}  // namespace sections_test
