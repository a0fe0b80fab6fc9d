/*
 * Builds by hand the services presenters draw with: a single Kit, AppUrler, Presenter and
 * Stringers per Services value, shared by every presenter it makes. List and Show create a new
 * presenter on each call and point it at those shared services. List also gives its presenter a
 * new search illustrer, with its own EntityStringer but the shared kit, and a new primary column
 * illustrer. Html renders a node to a string so that tests compare markup as text.
 */
#pragma once

#include <memory>
#include <string>

#include "ornavo/goc/render.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/presenter/presenter.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/srv/presenters/entity_presenter.hpp"
#include "src/srv/show_presenters/entity_show_presenter.hpp"
#include "src/srv/stringers/stringers.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace presenters_test {

// The shared services the presenters draw with, wired by hand as the container would.
struct Services {
  std::shared_ptr<kit::Kit> kit = std::make_shared<kit::Kit>(kit::Make());
  std::shared_ptr<urlers::AppUrler> urler = std::make_shared<urlers::AppUrler>();
  std::shared_ptr<presenter::Presenter> presenter = std::make_shared<presenter::Presenter>();
  // Fills every member of Stringers through reflect::ForEachField with a new object of that
  // pointer's element type, so a stringer added to the struct is set here without naming it.
  std::shared_ptr<stringers::Stringers> stringers = [] {
    auto all = std::make_shared<stringers::Stringers>();
    reflect::ForEachField<stringers::Stringers>([&](auto field) {
      using S = typename decltype(field)::Type::element_type;
      (*all).*(field.Member) = std::make_shared<S>();
    });
    return all;
  }();

  template <class E>
  std::shared_ptr<illustrers::SearchIllustrer<E>> Illustrer() const {
    auto i = std::make_shared<illustrers::SearchIllustrer<E>>();
    i->Stringer = std::make_shared<stringer::EntityStringer<E>>();
    i->Kit = kit;
    return i;
  }

  template <class E>
  std::shared_ptr<presenters::EntityPresenter<E>> List() const {
    auto p = std::make_shared<presenters::EntityPresenter<E>>();
    p->AppUrler = urler;
    p->Kit = kit;
    p->Presenter = presenter;
    p->Stringers = stringers;
    p->SearchIllustrer = Illustrer<E>();
    p->PrimaryColumnIllustrer = std::make_shared<illustrers::PrimaryColumnIllustrer<E>>();
    return p;
  }

  template <class E>
  std::shared_ptr<show_presenters::EntityShowPresenter<E>> Show() const {
    auto p = std::make_shared<show_presenters::EntityShowPresenter<E>>();
    p->AppUrler = urler;
    p->Kit = kit;
    p->Stringers = stringers;
    return p;
  }
};

inline std::string Html(const goc::HTML& node) {
  return goc::Render(node);
}

}  // namespace presenters_test
