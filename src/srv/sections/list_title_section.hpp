#pragma once

#include <memory>
#include <string>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/sections/kind_pages.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// The head of the list page of kind E: its heading and the link to the creation page.
template <class E>
struct ListTitleSection {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;

  template <class Out>
  goc::HTML H(const Out&) const {
    return Kit->Component->Ccs("section", "flex justify-between", {h1(), newButton()});
  }

  goc::HTML h1() const {
    return Kit->Atoms.Headers.Header->H1("List " + std::string(E::kWords.HumanPlural));
  }

  goc::HTML newButton() const {
    return Kit->Atoms.Buttons.Button->SecondaryLink("New " + std::string(E::kWords.Human),
                                                    ((*AppUrler).*KindPages<E>::kNew)({}));
  }

  TAVORO_FIELDS(AppUrler, Kit)
};

}  // namespace sections
