// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/binders/create_plant_task_app_binder.hpp"
#include "src/srv/binders/edit_plant_task_app_binder.hpp"
#include "src/srv/binders/list_plant_tasks_app_binder.hpp"
#include "src/srv/binders/new_plant_task_app_binder.hpp"
#include "src/srv/binders/update_plant_task_app_binder.hpp"
#include "src/srv/completers/plant_task_completer.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/form_presenters/create_plant_task_form_presenter.hpp"
#include "src/srv/form_presenters/update_plant_task_form_presenter.hpp"
#include "src/srv/form_validators/create_plant_task_form_validator.hpp"
#include "src/srv/form_validators/update_plant_task_form_validator.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"
#include "src/srv/html_views/edit_plant_task_view.hpp"
#include "src/srv/html_views/entity_edit_view.hpp"
#include "src/srv/html_views/entity_list_view.hpp"
#include "src/srv/html_views/entity_new_view.hpp"
#include "src/srv/html_views/entity_show_view.hpp"
#include "src/srv/html_views/list_plant_tasks_view.hpp"
#include "src/srv/html_views/new_plant_task_view.hpp"
#include "src/srv/html_views/show_plant_task_view.hpp"
#include "src/srv/hydrators/plant_task_hydrator.hpp"
#include "src/srv/illustrers/plant_task/plant_task_primary_column_illustrer.hpp"
#include "src/srv/illustrers/plant_task/plant_task_search_illustrer.hpp"
#include "src/srv/illustrers/plant_task/plant_task_search_illustrer_mod.hpp"
#include "src/srv/json_views/create_plant_task_json_view.hpp"
#include "src/srv/json_views/list_plant_tasks_json_view.hpp"
#include "src/srv/json_views/update_plant_task_json_view.hpp"
#include "src/srv/molders/create_plant_task_form_molder.hpp"
#include "src/srv/molders/update_plant_task_form_molder.hpp"
#include "src/srv/presenters/plant_task_presenter.hpp"
#include "src/srv/relationers/plant_task_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/searchers/plant_task_searcher.hpp"
#include "src/srv/sections/edit_plant_task/form_section.hpp"
#include "src/srv/sections/edit_plant_task/title_section.hpp"
#include "src/srv/sections/list_plant_tasks/list_section.hpp"
#include "src/srv/sections/list_plant_tasks/title_section.hpp"
#include "src/srv/sections/new_plant_task/form_section.hpp"
#include "src/srv/sections/new_plant_task/title_section.hpp"
#include "src/srv/sections/show_plant/plant_tasks_list_section.hpp"
#include "src/srv/sections/show_plant_task/show_section.hpp"
#include "src/srv/sections/show_plant_task/title_section.hpp"
#include "src/srv/serializers/plant_task_serializer.hpp"
#include "src/srv/show_presenters/plant_task_show_presenter.hpp"
#include "src/srv/stringers/plant_task_stringer.hpp"
#include "src/srv/tables/plant_task_eso.hpp"
#include "src/srv/tables/plant_task_table.hpp"

// Explicitly instantiates the generic templates of the plant task kind so their members are
// compiled in this one unit. Each is specialized on mdl::PlantTask or on a create, update, new,
// edit or list form, input or output type of it. One related-list section, keyed on member
// pointers into the plant show result, is compiled here as well. The html_views H methods close
// the file and hand their output and section members to the shared Entity*View templates.
template class table::Table<mdl::PlantTask>;

// Eso is a separate class template from Table, so both lines are needed even though each takes
// only mdl::PlantTask.
template class table::Eso<mdl::PlantTask>;

template class fetcher::EntityFetcher<mdl::PlantTask>;

template class handler::EntityHandler<mdl::PlantTask>;

template class serializer::EntitySerializer<mdl::PlantTask>;

template class stringer::EntityStringer<mdl::PlantTask>;

template class relationer::EntityRelationer<mdl::PlantTask>;

template class hydrator::EntityHydrator<mdl::PlantTask>;

// Completer, illustrers, presenters and searcher are keyed on the model alone, one specialization
// each.
template class completer::EntityCompleter<mdl::PlantTask>;

template class illustrers::SearchIllustrer<mdl::PlantTask>;

template class illustrers::SearchIllustrerMod<mdl::PlantTask>;

template class illustrers::PrimaryColumnIllustrer<mdl::PlantTask>;

template class presenters::EntityPresenter<mdl::PlantTask>;

template class show_presenters::EntityShowPresenter<mdl::PlantTask>;

template class searchers::EntitySearcher<mdl::PlantTask>;

// Both form presenters share EntityFormPresenter and differ only in form type, so the create and
// update forms each get a line.
template class form_presenters::EntityFormPresenter<forms::CreatePlantTaskForm>;

template class form_presenters::EntityFormPresenter<forms::UpdatePlantTaskForm>;

// Create and update inputs use PostedFormBinder, new and edit inputs QueriedFormBinder, and the
// list input ListBinder, each as its own specialization.
template class binders::PostedFormBinder<maes::CreatePlantTaskMaeIn>;

template class binders::PostedFormBinder<maes::UpdatePlantTaskMaeIn>;

template class binders::QueriedFormBinder<maes::NewPlantTaskMaeIn>;

template class binders::QueriedFormBinder<maes::EditPlantTaskMaeIn>;

template class binders::ListBinder<maes::ListPlantTasksMaeIn>;

// CreateFormMolder and UpdateFormMolder are distinct templates, each taking the matching form
// together with mdl::PlantTask.
template class molder::CreateFormMolder<forms::CreatePlantTaskForm, mdl::PlantTask>;

template class molder::UpdateFormMolder<forms::UpdatePlantTaskForm, mdl::PlantTask>;

template class form_validator::FormValidator<forms::CreatePlantTaskForm>;

template class form_validator::FormValidator<forms::UpdatePlantTaskForm>;

// The create and update JSON views share the model and differ only in their output type.
template class json_views::FormJsonView<maes::CreatePlantTaskMaeOut, mdl::PlantTask>;

template class json_views::FormJsonView<maes::UpdatePlantTaskMaeOut, mdl::PlantTask>;

template class json_views::ListJsonView<maes::ListPlantTasksMaeOut, mdl::PlantTask>;

// This section's member pointers read ShowPlantMaeOutRes, yet it is compiled with the plant task
// kind; the literal "plant_id" is part of its type, so changing the string means a different
// specialization.
template class sections::RelatedListSection<&maes::ShowPlantMaeOutRes::PlantTasks,
                                            &maes::ShowPlantMaeOutRes::PlantTasksPagination,
                                            "plant_id">;

template class sections::ListTitleSection<mdl::PlantTask>;

// Keyed on the task list and pagination members of ListPlantTasksMaeOutRes, so renaming either
// field must be mirrored here.
template class sections::ListSection<&maes::ListPlantTasksMaeOutRes::PlantTasks,
                                     &maes::ListPlantTasksMaeOutRes::PlantTasksPagination>;

template class sections::ShowTitleSection<mdl::PlantTask>;

// ShowSection takes only the member pointer to the shown task.
template class sections::ShowSection<&maes::ShowPlantTaskMaeOutRes::PlantTask>;

// Each heading string literal is a template argument, so new and edit headings are two classes.
template class sections::HeadingSection<"New plant task">;

// The new-task form section is paired with the create presenter and AppUrler::CreatePlantTask, and
// the edit section below with the update presenter and AppUrler::UpdatePlantTask.
template class sections::EntityFormSection<maes::NewPlantTaskMaeOut,
                                           form_presenters::CreatePlantTaskFormPresenter,
                                           &urlers::AppUrler::CreatePlantTask>;

template class sections::HeadingSection<"Edit plant task">;

template class sections::EntityFormSection<maes::EditPlantTaskMaeOut,
                                           form_presenters::UpdatePlantTaskFormPresenter,
                                           &urlers::AppUrler::UpdatePlantTask>;

namespace html_views {

// Every H dereferences its section members unchecked, so each must be set first.
goc::HTML ListPlantTasksView::H(const maes::ListPlantTasksMaeOut& out) const {
  return EntityListView<mdl::PlantTask>(*this, out, *TitleSection, *ListSection);
}

goc::HTML ShowPlantTaskView::H(const maes::ShowPlantTaskMaeOut& out) const {
  // The plant task show page passes only its title and show sections, with no related lists.
  return EntityShowView<mdl::PlantTask>(*this, out, *TitleSection, *ShowSection);
}

goc::HTML NewPlantTaskView::H(const maes::NewPlantTaskMaeOut& out) const {
  return EntityNewView<mdl::PlantTask>(*this, out, *TitleSection, *FormSection);
}

goc::HTML EditPlantTaskView::H(const maes::EditPlantTaskMaeOut& out) const {
  return EntityEditView<mdl::PlantTask>(*this, out, *TitleSection, *FormSection);
}

}  // namespace html_views
