#pragma once

#include <memory>
#include <string_view>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// A "section" holding the page's level-1 heading and nothing else.
goc::HTML HeadingNode(const kit::Kit& kit, std::string_view title);

// The title section of a page whose title is one fixed text (the form and tool pages). It holds
// the URL builder like every title section, though only the kit draws here.
template <table::Literal Title>
struct HeadingSection {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;

  TAVORO_FIELDS(AppUrler, Kit)

  template <class Out>
  goc::HTML H(const Out& /*out*/) const {
    return HeadingNode(*Kit, Title.View());
  }
};

}  // namespace sections
