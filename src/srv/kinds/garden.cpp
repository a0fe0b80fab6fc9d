// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/binders/create_garden_app_binder.hpp"
#include "src/srv/binders/edit_garden_app_binder.hpp"
#include "src/srv/binders/list_gardens_app_binder.hpp"
#include "src/srv/binders/new_garden_app_binder.hpp"
#include "src/srv/binders/update_garden_app_binder.hpp"
#include "src/srv/completers/garden_completer.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/form_presenters/create_garden_form_presenter.hpp"
#include "src/srv/form_presenters/update_garden_form_presenter.hpp"
#include "src/srv/form_validators/create_garden_form_validator.hpp"
#include "src/srv/form_validators/update_garden_form_validator.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/html_views/edit_garden_view.hpp"
#include "src/srv/html_views/entity_edit_view.hpp"
#include "src/srv/html_views/entity_list_view.hpp"
#include "src/srv/html_views/entity_new_view.hpp"
#include "src/srv/html_views/entity_show_view.hpp"
#include "src/srv/html_views/list_gardens_view.hpp"
#include "src/srv/html_views/new_garden_view.hpp"
#include "src/srv/html_views/show_garden_view.hpp"
#include "src/srv/hydrators/garden_hydrator.hpp"
#include "src/srv/illustrers/garden/garden_primary_column_illustrer.hpp"
#include "src/srv/illustrers/garden/garden_search_illustrer.hpp"
#include "src/srv/illustrers/garden/garden_search_illustrer_mod.hpp"
#include "src/srv/json_views/create_garden_json_view.hpp"
#include "src/srv/json_views/list_gardens_json_view.hpp"
#include "src/srv/json_views/update_garden_json_view.hpp"
#include "src/srv/molders/create_garden_form_molder.hpp"
#include "src/srv/molders/update_garden_form_molder.hpp"
#include "src/srv/presenters/garden_presenter.hpp"
#include "src/srv/relationers/garden_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/searchers/garden_searcher.hpp"
#include "src/srv/sections/edit_garden/form_section.hpp"
#include "src/srv/sections/edit_garden/title_section.hpp"
#include "src/srv/sections/list_gardens/list_section.hpp"
#include "src/srv/sections/list_gardens/title_section.hpp"
#include "src/srv/sections/new_garden/form_section.hpp"
#include "src/srv/sections/new_garden/title_section.hpp"
#include "src/srv/sections/show_garden/show_section.hpp"
#include "src/srv/sections/show_garden/title_section.hpp"
#include "src/srv/serializers/garden_serializer.hpp"
#include "src/srv/show_presenters/garden_show_presenter.hpp"
#include "src/srv/stringers/garden_stringer.hpp"
#include "src/srv/tables/garden_eso.hpp"
#include "src/srv/tables/garden_table.hpp"

// Explicitly instantiates, in one unit, every generic template the garden kind relies on, from
// storage and fetching through forms and binders to JSON views and page sections. Each is
// specialized on mdl::Garden or on one of its form, input and output types. Create and update get
// separate form types, so every form-level piece appears twice. The four html_views H methods at
// the end are defined here as well and only hand their output and stored sections to the shared
// Entity*View templates.
template class table::Table<mdl::Garden>;

template class table::Eso<mdl::Garden>;

// An explicit instantiation definition emits each member of the specialization whose definition is
// visible at this point, so the included headers must carry the template bodies, not just
// declarations.
template class fetcher::EntityFetcher<mdl::Garden>;

template class handler::EntityHandler<mdl::Garden>;

template class serializer::EntitySerializer<mdl::Garden>;

template class stringer::EntityStringer<mdl::Garden>;

template class relationer::EntityRelationer<mdl::Garden>;

template class hydrator::EntityHydrator<mdl::Garden>;

template class completer::EntityCompleter<mdl::Garden>;

template class illustrers::SearchIllustrer<mdl::Garden>;

template class illustrers::SearchIllustrerMod<mdl::Garden>;

template class illustrers::PrimaryColumnIllustrer<mdl::Garden>;

template class presenters::EntityPresenter<mdl::Garden>;

template class show_presenters::EntityShowPresenter<mdl::Garden>;

template class searchers::EntitySearcher<mdl::Garden>;

template class form_presenters::EntityFormPresenter<forms::CreateGardenForm>;

template class form_presenters::EntityFormPresenter<forms::UpdateGardenForm>;

// Create and update inputs go through PostedFormBinder, new and edit inputs through
// QueriedFormBinder and the list input through ListBinder; each input type is its own
// specialization.
template class binders::PostedFormBinder<maes::CreateGardenMaeIn>;

template class binders::PostedFormBinder<maes::UpdateGardenMaeIn>;

template class binders::QueriedFormBinder<maes::NewGardenMaeIn>;

template class binders::QueriedFormBinder<maes::EditGardenMaeIn>;

template class binders::ListBinder<maes::ListGardensMaeIn>;

// Molders take the form and mdl::Garden together, so the same form paired with another model would
// be a distinct specialization needing its own line.
template class molder::CreateFormMolder<forms::CreateGardenForm, mdl::Garden>;

template class molder::UpdateFormMolder<forms::UpdateGardenForm, mdl::Garden>;

template class form_validator::FormValidator<forms::CreateGardenForm>;

template class form_validator::FormValidator<forms::UpdateGardenForm>;

template class json_views::FormJsonView<maes::CreateGardenMaeOut, mdl::Garden>;

template class json_views::FormJsonView<maes::UpdateGardenMaeOut, mdl::Garden>;

template class json_views::ListJsonView<maes::ListGardensMaeOut, mdl::Garden>;

template class sections::ListTitleSection<mdl::Garden>;

// ListSection is keyed on pointers to the list result's data and pagination members, so renaming
// either field of ListGardensMaeOutRes means updating these arguments as well.
template class sections::ListSection<&maes::ListGardensMaeOutRes::Gardens,
                                     &maes::ListGardensMaeOutRes::GardensPagination>;

template class sections::ShowTitleSection<mdl::Garden>;

template class sections::ShowSection<&maes::ShowGardenMaeOutRes::Garden>;

// The heading text is itself a template argument, so "New garden" and "Edit garden" are two
// separate classes, and changing the wording changes which specialization gets compiled.
template class sections::HeadingSection<"New garden">;

// The new-garden form section is paired with the create form's presenter and
// AppUrler::CreateGarden, and the edit section below pairs the edit output with the update
// presenter and AppUrler::UpdateGarden the same way.
template class sections::EntityFormSection<maes::NewGardenMaeOut,
                                           form_presenters::CreateGardenFormPresenter,
                                           &urlers::AppUrler::CreateGarden>;

template class sections::HeadingSection<"Edit garden">;

template class sections::EntityFormSection<maes::EditGardenMaeOut,
                                           form_presenters::UpdateGardenFormPresenter,
                                           &urlers::AppUrler::UpdateGarden>;

namespace html_views {

// Each H dereferences its section members with no check, so they must be set before a view
// renders.
goc::HTML ListGardensView::H(const maes::ListGardensMaeOut& out) const {
  return EntityListView<mdl::Garden>(*this, out, *TitleSection, *ListSection);
}

goc::HTML ShowGardenView::H(const maes::ShowGardenMaeOut& out) const {
  // The garden show page adds two related sections after ShowSection; the RelatedListSection
  // specializations over ShowGardenMaeOutRes members are instantiated in garden_task.cpp and
  // plantation.cpp, not here.
  return EntityShowView<mdl::Garden>(*this, out, *TitleSection, *ShowSection,
                                     *GardenTasksListSection, *PlantationsListSection);
}

goc::HTML NewGardenView::H(const maes::NewGardenMaeOut& out) const {
  return EntityNewView<mdl::Garden>(*this, out, *TitleSection, *FormSection);
}

goc::HTML EditGardenView::H(const maes::EditGardenMaeOut& out) const {
  return EntityEditView<mdl::Garden>(*this, out, *TitleSection, *FormSection);
}

}  // namespace html_views
