// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/binders/create_plantation_app_binder.hpp"
#include "src/srv/binders/edit_plantation_app_binder.hpp"
#include "src/srv/binders/list_plantations_app_binder.hpp"
#include "src/srv/binders/new_plantation_app_binder.hpp"
#include "src/srv/binders/update_plantation_app_binder.hpp"
#include "src/srv/completers/plantation_completer.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/form_presenters/create_plantation_form_presenter.hpp"
#include "src/srv/form_presenters/update_plantation_form_presenter.hpp"
#include "src/srv/form_validators/create_plantation_form_validator.hpp"
#include "src/srv/form_validators/update_plantation_form_validator.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/html_views/edit_plantation_view.hpp"
#include "src/srv/html_views/entity_edit_view.hpp"
#include "src/srv/html_views/entity_list_view.hpp"
#include "src/srv/html_views/entity_new_view.hpp"
#include "src/srv/html_views/entity_show_view.hpp"
#include "src/srv/html_views/list_plantations_view.hpp"
#include "src/srv/html_views/new_plantation_view.hpp"
#include "src/srv/html_views/show_plantation_view.hpp"
#include "src/srv/hydrators/plantation_hydrator.hpp"
#include "src/srv/illustrers/plantation/plantation_primary_column_illustrer.hpp"
#include "src/srv/illustrers/plantation/plantation_search_illustrer.hpp"
#include "src/srv/illustrers/plantation/plantation_search_illustrer_mod.hpp"
#include "src/srv/json_views/create_plantation_json_view.hpp"
#include "src/srv/json_views/list_plantations_json_view.hpp"
#include "src/srv/json_views/update_plantation_json_view.hpp"
#include "src/srv/molders/create_plantation_form_molder.hpp"
#include "src/srv/molders/update_plantation_form_molder.hpp"
#include "src/srv/presenters/plantation_presenter.hpp"
#include "src/srv/relationers/plantation_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/searchers/plantation_searcher.hpp"
#include "src/srv/sections/edit_plantation/form_section.hpp"
#include "src/srv/sections/edit_plantation/title_section.hpp"
#include "src/srv/sections/list_plantations/list_section.hpp"
#include "src/srv/sections/list_plantations/title_section.hpp"
#include "src/srv/sections/new_plantation/form_section.hpp"
#include "src/srv/sections/new_plantation/title_section.hpp"
#include "src/srv/sections/show_garden/plantations_list_section.hpp"
#include "src/srv/sections/show_plant/plantations_list_section.hpp"
#include "src/srv/sections/show_plantation/show_section.hpp"
#include "src/srv/sections/show_plantation/title_section.hpp"
#include "src/srv/serializers/plantation_serializer.hpp"
#include "src/srv/show_presenters/plantation_show_presenter.hpp"
#include "src/srv/stringers/plantation_stringer.hpp"
#include "src/srv/tables/plantation_eso.hpp"
#include "src/srv/tables/plantation_table.hpp"

// Compiles in one unit every generic template the plantation kind depends on, each specialized on
// mdl::Plantation or on one of its form, input and output types. Two related-list sections keyed
// on member pointers into the garden and plant show results are compiled here too. The html_views
// H methods at the end pass their output and section members to the shared Entity*View templates,
// with the show page adding one related section.
template class table::Table<mdl::Plantation>;

// Eso and Table are separate class templates, so each needs its own line for mdl::Plantation.
template class table::Eso<mdl::Plantation>;

template class fetcher::EntityFetcher<mdl::Plantation>;

template class handler::EntityHandler<mdl::Plantation>;

template class serializer::EntitySerializer<mdl::Plantation>;

template class stringer::EntityStringer<mdl::Plantation>;

template class relationer::EntityRelationer<mdl::Plantation>;

template class hydrator::EntityHydrator<mdl::Plantation>;

// Completer, illustrers, presenters and searcher are keyed on the model alone, one specialization
// each.
template class completer::EntityCompleter<mdl::Plantation>;

template class illustrers::SearchIllustrer<mdl::Plantation>;

template class illustrers::SearchIllustrerMod<mdl::Plantation>;

template class illustrers::PrimaryColumnIllustrer<mdl::Plantation>;

template class presenters::EntityPresenter<mdl::Plantation>;

template class show_presenters::EntityShowPresenter<mdl::Plantation>;

template class searchers::EntitySearcher<mdl::Plantation>;

// Form presenters, molders, validators and JSON views come as create and update pairs, since the
// two forms are distinct types.
template class form_presenters::EntityFormPresenter<forms::CreatePlantationForm>;

template class form_presenters::EntityFormPresenter<forms::UpdatePlantationForm>;

// Create and update inputs use PostedFormBinder, while new and edit inputs use QueriedFormBinder
// and the list input ListBinder.
template class binders::PostedFormBinder<maes::CreatePlantationMaeIn>;

template class binders::PostedFormBinder<maes::UpdatePlantationMaeIn>;

template class binders::QueriedFormBinder<maes::NewPlantationMaeIn>;

template class binders::QueriedFormBinder<maes::EditPlantationMaeIn>;

template class binders::ListBinder<maes::ListPlantationsMaeIn>;

// Each molder takes its own form together with mdl::Plantation, so a form reused with another
// model would be a new specialization.
template class molder::CreateFormMolder<forms::CreatePlantationForm, mdl::Plantation>;

template class molder::UpdateFormMolder<forms::UpdatePlantationForm, mdl::Plantation>;

template class form_validator::FormValidator<forms::CreatePlantationForm>;

template class form_validator::FormValidator<forms::UpdatePlantationForm>;

template class json_views::FormJsonView<maes::CreatePlantationMaeOut, mdl::Plantation>;

// update_plantation_json_view.hpp declares this specialization extern, which stops other units
// from instantiating its non-inline members; this line is where they get compiled, so dropping it
// would leave them without a definition when linking.
template class json_views::FormJsonView<maes::UpdatePlantationMaeOut, mdl::Plantation>;

template class json_views::ListJsonView<maes::ListPlantationsMaeOut, mdl::Plantation>;

// Specialized on the garden show result's plantation list and pagination members with "garden_id";
// the plant-side section below uses "plant_id" and the plant show result, so the two are
// independent specializations.
template class sections::RelatedListSection<&maes::ShowGardenMaeOutRes::Plantations,
                                            &maes::ShowGardenMaeOutRes::PlantationsPagination,
                                            "garden_id">;

template class sections::RelatedListSection<&maes::ShowPlantMaeOutRes::Plantations,
                                            &maes::ShowPlantMaeOutRes::PlantationsPagination,
                                            "plant_id">;

// Title sections depend only on the model, while the list and show sections below are keyed on
// member pointers into ListPlantationsMaeOutRes and ShowPlantationMaeOutRes.
template class sections::ListTitleSection<mdl::Plantation>;

// Renaming the Plantations or PlantationsPagination field of the list result requires changing
// these arguments to match.
template class sections::ListSection<&maes::ListPlantationsMaeOutRes::Plantations,
                                     &maes::ListPlantationsMaeOutRes::PlantationsPagination>;

template class sections::ShowTitleSection<mdl::Plantation>;

template class sections::ShowSection<&maes::ShowPlantationMaeOutRes::Plantation>;

// Heading text is a template argument, so "New plantation" and "Edit plantation" are separate
// classes.
template class sections::HeadingSection<"New plantation">;

// The new-plantation form section takes the create presenter and AppUrler::CreatePlantation, and
// the edit section below takes the update presenter and AppUrler::UpdatePlantation.
template class sections::EntityFormSection<maes::NewPlantationMaeOut,
                                           form_presenters::CreatePlantationFormPresenter,
                                           &urlers::AppUrler::CreatePlantation>;

template class sections::HeadingSection<"Edit plantation">;

template class sections::EntityFormSection<maes::EditPlantationMaeOut,
                                           form_presenters::UpdatePlantationFormPresenter,
                                           &urlers::AppUrler::UpdatePlantation>;

namespace html_views {

// Every H dereferences its section members unchecked, so each must be set before a page renders.
goc::HTML ListPlantationsView::H(const maes::ListPlantationsMaeOut& out) const {
  return EntityListView<mdl::Plantation>(*this, out, *TitleSection, *ListSection);
}

goc::HTML ShowPlantationView::H(const maes::ShowPlantationMaeOut& out) const {
  // The plantation show page adds one related section; the RelatedListSection over
  // ShowPlantationMaeOutRes members is instantiated in garden_task.cpp.
  return EntityShowView<mdl::Plantation>(*this, out, *TitleSection, *ShowSection,
                                         *GardenTasksListSection);
}

goc::HTML NewPlantationView::H(const maes::NewPlantationMaeOut& out) const {
  return EntityNewView<mdl::Plantation>(*this, out, *TitleSection, *FormSection);
}

goc::HTML EditPlantationView::H(const maes::EditPlantationMaeOut& out) const {
  return EntityEditView<mdl::Plantation>(*this, out, *TitleSection, *FormSection);
}

}  // namespace html_views
