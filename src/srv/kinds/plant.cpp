// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/binders/create_plant_app_binder.hpp"
#include "src/srv/binders/edit_plant_app_binder.hpp"
#include "src/srv/binders/list_plants_app_binder.hpp"
#include "src/srv/binders/new_plant_app_binder.hpp"
#include "src/srv/binders/update_plant_app_binder.hpp"
#include "src/srv/completers/plant_completer.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/form_presenters/create_plant_form_presenter.hpp"
#include "src/srv/form_presenters/update_plant_form_presenter.hpp"
#include "src/srv/form_validators/create_plant_form_validator.hpp"
#include "src/srv/form_validators/update_plant_form_validator.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "src/srv/html_views/edit_plant_view.hpp"
#include "src/srv/html_views/entity_edit_view.hpp"
#include "src/srv/html_views/entity_list_view.hpp"
#include "src/srv/html_views/entity_new_view.hpp"
#include "src/srv/html_views/entity_show_view.hpp"
#include "src/srv/html_views/list_plants_view.hpp"
#include "src/srv/html_views/new_plant_view.hpp"
#include "src/srv/html_views/show_plant_view.hpp"
#include "src/srv/hydrators/plant_hydrator.hpp"
#include "src/srv/illustrers/plant/plant_primary_column_illustrer.hpp"
#include "src/srv/illustrers/plant/plant_search_illustrer.hpp"
#include "src/srv/illustrers/plant/plant_search_illustrer_mod.hpp"
#include "src/srv/json_views/create_plant_json_view.hpp"
#include "src/srv/json_views/list_plants_json_view.hpp"
#include "src/srv/json_views/update_plant_json_view.hpp"
#include "src/srv/molders/create_plant_form_molder.hpp"
#include "src/srv/molders/update_plant_form_molder.hpp"
#include "src/srv/presenters/plant_presenter.hpp"
#include "src/srv/relationers/plant_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/searchers/plant_searcher.hpp"
#include "src/srv/sections/edit_plant/form_section.hpp"
#include "src/srv/sections/edit_plant/title_section.hpp"
#include "src/srv/sections/list_plants/list_section.hpp"
#include "src/srv/sections/list_plants/title_section.hpp"
#include "src/srv/sections/new_plant/form_section.hpp"
#include "src/srv/sections/new_plant/title_section.hpp"
#include "src/srv/sections/show_plant/show_section.hpp"
#include "src/srv/sections/show_plant/title_section.hpp"
#include "src/srv/serializers/plant_serializer.hpp"
#include "src/srv/show_presenters/plant_show_presenter.hpp"
#include "src/srv/stringers/plant_stringer.hpp"
#include "src/srv/tables/plant_eso.hpp"
#include "src/srv/tables/plant_table.hpp"

// Compiles each generic template used by the plant kind, specialized on mdl::Plant or on one of
// its create, update, new, edit and list form, input and output types. Service templates come
// first, then form presenters, binders, molders, validators and JSON views, then page sections.
// The html_views H methods at the end forward to the shared Entity*View templates, with the show
// page taking three related sections.
template class table::Table<mdl::Plant>;

template class table::Eso<mdl::Plant>;

// Fetcher and handler are the entity variants, as for garden and garden task; event.cpp is the
// kind that uses SetFetcher and LogHandler instead.
template class fetcher::EntityFetcher<mdl::Plant>;

template class handler::EntityHandler<mdl::Plant>;

template class serializer::EntitySerializer<mdl::Plant>;

template class stringer::EntityStringer<mdl::Plant>;

template class relationer::EntityRelationer<mdl::Plant>;

template class hydrator::EntityHydrator<mdl::Plant>;

template class completer::EntityCompleter<mdl::Plant>;

template class illustrers::SearchIllustrer<mdl::Plant>;

template class illustrers::SearchIllustrerMod<mdl::Plant>;

template class illustrers::PrimaryColumnIllustrer<mdl::Plant>;

template class presenters::EntityPresenter<mdl::Plant>;

template class show_presenters::EntityShowPresenter<mdl::Plant>;

template class searchers::EntitySearcher<mdl::Plant>;

// Form presenters, molders and validators each come as a create and an update pair, because the
// two forms are different types.
template class form_presenters::EntityFormPresenter<forms::CreatePlantForm>;

template class form_presenters::EntityFormPresenter<forms::UpdatePlantForm>;

// Posted-form binders handle the create and update inputs; new and edit inputs take queried-form
// binders, and the list input takes ListBinder.
template class binders::PostedFormBinder<maes::CreatePlantMaeIn>;

template class binders::PostedFormBinder<maes::UpdatePlantMaeIn>;

template class binders::QueriedFormBinder<maes::NewPlantMaeIn>;

template class binders::QueriedFormBinder<maes::EditPlantMaeIn>;

template class binders::ListBinder<maes::ListPlantsMaeIn>;

// The create and update molders both take mdl::Plant as their second argument, so each form-model
// pair is one specialization.
template class molder::CreateFormMolder<forms::CreatePlantForm, mdl::Plant>;

template class molder::UpdateFormMolder<forms::UpdatePlantForm, mdl::Plant>;

template class form_validator::FormValidator<forms::CreatePlantForm>;

template class form_validator::FormValidator<forms::UpdatePlantForm>;

// The two form JSON views share mdl::Plant and differ only in the output type.
template class json_views::FormJsonView<maes::CreatePlantMaeOut, mdl::Plant>;

template class json_views::FormJsonView<maes::UpdatePlantMaeOut, mdl::Plant>;

template class json_views::ListJsonView<maes::ListPlantsMaeOut, mdl::Plant>;

template class sections::ListTitleSection<mdl::Plant>;

// Keyed on pointers to ListPlantsMaeOutRes's data and pagination members; renaming either field
// needs a matching change here.
template class sections::ListSection<&maes::ListPlantsMaeOutRes::Plants,
                                     &maes::ListPlantsMaeOutRes::PlantsPagination>;

template class sections::ShowTitleSection<mdl::Plant>;

// ShowSection needs only the member pointer to the plant in the show result.
template class sections::ShowSection<&maes::ShowPlantMaeOutRes::Plant>;

// "New plant" and "Edit plant" are template arguments, giving two distinct heading classes.
template class sections::HeadingSection<"New plant">;

// The new-plant page's form section uses the create presenter and AppUrler::CreatePlant; the edit
// one below uses the update presenter and AppUrler::UpdatePlant.
template class sections::EntityFormSection<maes::NewPlantMaeOut,
                                           form_presenters::CreatePlantFormPresenter,
                                           &urlers::AppUrler::CreatePlant>;

template class sections::HeadingSection<"Edit plant">;

template class sections::EntityFormSection<maes::EditPlantMaeOut,
                                           form_presenters::UpdatePlantFormPresenter,
                                           &urlers::AppUrler::UpdatePlant>;

namespace html_views {

// Each H dereferences its section members unchecked, so all must be set before a page renders.
goc::HTML ListPlantsView::H(const maes::ListPlantsMaeOut& out) const {
  return EntityListView<mdl::Plant>(*this, out, *TitleSection, *ListSection);
}

goc::HTML ShowPlantView::H(const maes::ShowPlantMaeOut& out) const {
  // The plant show page passes three related sections; the task and plantation lists are
  // specialized over ShowPlantMaeOutRes in plant_task.cpp and plantation.cpp.
  return EntityShowView<mdl::Plant>(*this, out, *TitleSection, *ShowSection, *PlantTasksListSection,
                                    *PlantationsListSection, *SeedProgramsListSection);
}

goc::HTML NewPlantView::H(const maes::NewPlantMaeOut& out) const {
  return EntityNewView<mdl::Plant>(*this, out, *TitleSection, *FormSection);
}

goc::HTML EditPlantView::H(const maes::EditPlantMaeOut& out) const {
  return EntityEditView<mdl::Plant>(*this, out, *TitleSection, *FormSection);
}

}  // namespace html_views
