#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "ornavo/goc/html.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/stringer/entity_stringer.hpp"
#include "src/lib/table/descriptor.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/srv/illustrers/search_illustrer_mod.hpp"

namespace illustrers {

// "as Garden Task": the kind line of a hit, from the kind's words.
template <table::Descriptor E>
const std::string& KindLine() {
  static const std::string line = [] {
    std::string out = "as ";
    bool wordStart = true;
    for (char ch : E::kWords.Human) {
      out += (wordStart && ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
      wordStart = ch == ' ';
    }
    return out;
  }();
  return line;
}

// Draws one search hit of kind E: the entity's name beside its kind line.
template <table::Descriptor E>
struct SearchIllustrer {
  std::shared_ptr<stringer::EntityStringer<E>> Stringer;
  std::shared_ptr<kit::Kit> Kit;

  goc::HTML Act(const ctx::Context& c, const SearchIllustrerMod<E>& mod) const {
    return Kit->Component->H("div", goc::Attr{{"class", "flex flex-row space-x-1"}}, text(c, mod),
                             subText(c, mod));
  }

  goc::HTML text(const ctx::Context&, const SearchIllustrerMod<E>& mod) const {
    return Kit->Atoms.Cells.TextCell->TextCell(Stringer->ToString(mod.Entity));
  }

  // The kind line, followed by the labels of the row's scope entries when it has any.
  goc::HTML subText(const ctx::Context&, const SearchIllustrerMod<E>& mod) const {
    std::string line = KindLine<E>();
    if (mod.Value != nullptr && !mod.Value->Scope.empty()) {
      line += ", in ";
      for (const auto& item : mod.Value->Scope) {
        if (item) line += item->Text;
      }
    }
    return Kit->Component->H("div", goc::Attr{{"class", "text-scale-7 italic"}}, std::move(line));
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{table::RoleName<E, "Stringer">::Value, &Self::Stringer},
                      reflect::Field{"Kit", &Self::Kit}};
  }
};

}  // namespace illustrers
