#pragma once

#include <memory>
#include <string>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/sections/kind_pages.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// The head of the detail page of kind E: its heading and the link to the edit page of the id
// as the request gave it.
template <class E>
struct ShowTitleSection {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;

  template <class Out>
  goc::HTML H(const Out& out) const {
    return Kit->Component->Ccs(
        "section", "flex justify-between",
        {Kit->Atoms.Headers.Header->H1("Show " + std::string(E::kWords.Human)), editButton(out)});
  }

  template <class Out>
  goc::HTML editButton(const Out& out) const {
    return Kit->Atoms.Buttons.Button->SecondaryLink(
        "Edit " + std::string(E::kWords.Human),
        ((*AppUrler).*KindPages<E>::kEdit)(out.In->Request.Id, {}));
  }

  TAVORO_FIELDS(AppUrler, Kit)
};

}  // namespace sections
