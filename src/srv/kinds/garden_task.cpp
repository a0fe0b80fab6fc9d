// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/binders/create_garden_task_app_binder.hpp"
#include "src/srv/binders/edit_garden_task_app_binder.hpp"
#include "src/srv/binders/list_garden_tasks_app_binder.hpp"
#include "src/srv/binders/new_garden_task_app_binder.hpp"
#include "src/srv/binders/update_garden_task_app_binder.hpp"
#include "src/srv/completers/garden_task_completer.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/form_presenters/create_garden_task_form_presenter.hpp"
#include "src/srv/form_presenters/update_garden_task_form_presenter.hpp"
#include "src/srv/form_validators/create_garden_task_form_validator.hpp"
#include "src/srv/form_validators/update_garden_task_form_validator.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/html_views/edit_garden_task_view.hpp"
#include "src/srv/html_views/entity_edit_view.hpp"
#include "src/srv/html_views/entity_list_view.hpp"
#include "src/srv/html_views/entity_new_view.hpp"
#include "src/srv/html_views/entity_show_view.hpp"
#include "src/srv/html_views/list_garden_tasks_view.hpp"
#include "src/srv/html_views/new_garden_task_view.hpp"
#include "src/srv/html_views/show_garden_task_view.hpp"
#include "src/srv/hydrators/garden_task_hydrator.hpp"
#include "src/srv/illustrers/garden_task/garden_task_primary_column_illustrer.hpp"
#include "src/srv/illustrers/garden_task/garden_task_search_illustrer.hpp"
#include "src/srv/illustrers/garden_task/garden_task_search_illustrer_mod.hpp"
#include "src/srv/json_views/create_garden_task_json_view.hpp"
#include "src/srv/json_views/list_garden_tasks_json_view.hpp"
#include "src/srv/json_views/update_garden_task_json_view.hpp"
#include "src/srv/molders/create_garden_task_form_molder.hpp"
#include "src/srv/molders/update_garden_task_form_molder.hpp"
#include "src/srv/presenters/garden_task_presenter.hpp"
#include "src/srv/relationers/garden_task_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/searchers/garden_task_searcher.hpp"
#include "src/srv/sections/edit_garden_task/form_section.hpp"
#include "src/srv/sections/edit_garden_task/title_section.hpp"
#include "src/srv/sections/list_garden_tasks/list_section.hpp"
#include "src/srv/sections/list_garden_tasks/title_section.hpp"
#include "src/srv/sections/new_garden_task/form_section.hpp"
#include "src/srv/sections/new_garden_task/title_section.hpp"
#include "src/srv/sections/show_garden/garden_tasks_list_section.hpp"
#include "src/srv/sections/show_garden_task/show_section.hpp"
#include "src/srv/sections/show_garden_task/title_section.hpp"
#include "src/srv/sections/show_plantation/garden_tasks_list_section.hpp"
#include "src/srv/serializers/garden_task_serializer.hpp"
#include "src/srv/show_presenters/garden_task_show_presenter.hpp"
#include "src/srv/stringers/garden_task_stringer.hpp"
#include "src/srv/tables/garden_task_eso.hpp"
#include "src/srv/tables/garden_task_table.hpp"

// Gives each generic template of the garden task kind its one compiled instance, specializing it
// on mdl::GardenTask or on one of its create, update, new, edit and list form, input and output
// types. It also compiles two related-list sections keyed on member pointers into the garden and
// plantation show results. The four html_views H methods are defined at the end and only pass
// their output and sections to the shared Entity*View templates.
template class table::Table<mdl::GardenTask>;

template class table::Eso<mdl::GardenTask>;

template class fetcher::EntityFetcher<mdl::GardenTask>;

template class handler::EntityHandler<mdl::GardenTask>;

template class serializer::EntitySerializer<mdl::GardenTask>;

template class stringer::EntityStringer<mdl::GardenTask>;

template class relationer::EntityRelationer<mdl::GardenTask>;

template class hydrator::EntityHydrator<mdl::GardenTask>;

// The completer, illustrers, presenters and searcher below are keyed on the model alone, so each
// is instantiated once for this kind.
template class completer::EntityCompleter<mdl::GardenTask>;

template class illustrers::SearchIllustrer<mdl::GardenTask>;

// SearchIllustrerMod is a separate class template from SearchIllustrer, so it needs its own line
// even though both take only mdl::GardenTask.
template class illustrers::SearchIllustrerMod<mdl::GardenTask>;

template class illustrers::PrimaryColumnIllustrer<mdl::GardenTask>;

template class presenters::EntityPresenter<mdl::GardenTask>;

template class show_presenters::EntityShowPresenter<mdl::GardenTask>;

template class searchers::EntitySearcher<mdl::GardenTask>;

template class form_presenters::EntityFormPresenter<forms::CreateGardenTaskForm>;

template class form_presenters::EntityFormPresenter<forms::UpdateGardenTaskForm>;

// Binder choice is fixed per input type: posted-form binders here for create and update,
// queried-form binders for new and edit, and ListBinder for the list input.
template class binders::PostedFormBinder<maes::CreateGardenTaskMaeIn>;

template class binders::PostedFormBinder<maes::UpdateGardenTaskMaeIn>;

template class binders::QueriedFormBinder<maes::NewGardenTaskMaeIn>;

template class binders::QueriedFormBinder<maes::EditGardenTaskMaeIn>;

template class binders::ListBinder<maes::ListGardenTasksMaeIn>;

template class molder::CreateFormMolder<forms::CreateGardenTaskForm, mdl::GardenTask>;

template class molder::UpdateFormMolder<forms::UpdateGardenTaskForm, mdl::GardenTask>;

template class form_validator::FormValidator<forms::CreateGardenTaskForm>;

template class form_validator::FormValidator<forms::UpdateGardenTaskForm>;

// Both form JSON views take mdl::GardenTask and differ only in output type; the list view pairs
// the list output with the same model.
template class json_views::FormJsonView<maes::CreateGardenTaskMaeOut, mdl::GardenTask>;

template class json_views::FormJsonView<maes::UpdateGardenTaskMaeOut, mdl::GardenTask>;

template class json_views::ListJsonView<maes::ListGardenTasksMaeOut, mdl::GardenTask>;

// Although its member pointers read ShowGardenMaeOutRes, this section is compiled with the garden
// task kind; the literal "garden_id" is part of the type, so another key string would be another
// specialization needing its own line.
template class sections::RelatedListSection<&maes::ShowGardenMaeOutRes::GardenTasks,
                                            &maes::ShowGardenMaeOutRes::GardenTasksPagination,
                                            "garden_id">;

template class sections::ListTitleSection<mdl::GardenTask>;

template class sections::ListSection<&maes::ListGardenTasksMaeOutRes::GardenTasks,
                                     &maes::ListGardenTasksMaeOutRes::GardenTasksPagination>;

// Title sections are keyed on the model alone, whereas ShowSection is keyed on the member pointer
// to the shown task in ShowGardenTaskMaeOutRes.
template class sections::ShowTitleSection<mdl::GardenTask>;

template class sections::ShowSection<&maes::ShowGardenTaskMaeOutRes::GardenTask>;

// The same template over the plantation show result with "plantation_id" is a second, separate
// specialization, so neither line covers the other.
template class sections::RelatedListSection<&maes::ShowPlantationMaeOutRes::GardenTasks,
                                            &maes::ShowPlantationMaeOutRes::GardenTasksPagination,
                                            "plantation_id">;

// Heading text is a template argument, so each distinct string literal here is its own class.
template class sections::HeadingSection<"New garden task">;

// Pairs the new-task output with the create presenter and AppUrler::CreateGardenTask, while the
// edit section below takes the update presenter and AppUrler::UpdateGardenTask.
template class sections::EntityFormSection<maes::NewGardenTaskMaeOut,
                                           form_presenters::CreateGardenTaskFormPresenter,
                                           &urlers::AppUrler::CreateGardenTask>;

template class sections::HeadingSection<"Edit garden task">;

template class sections::EntityFormSection<maes::EditGardenTaskMaeOut,
                                           form_presenters::UpdateGardenTaskFormPresenter,
                                           &urlers::AppUrler::UpdateGardenTask>;

namespace html_views {

// Every H dereferences its section members unchecked, so each must be set before rendering.
goc::HTML ListGardenTasksView::H(const maes::ListGardenTasksMaeOut& out) const {
  return EntityListView<mdl::GardenTask>(*this, out, *TitleSection, *ListSection);
}

goc::HTML ShowGardenTaskView::H(const maes::ShowGardenTaskMaeOut& out) const {
  // Unlike the garden show page, the garden task show page passes no related sections, only its
  // title and show sections.
  return EntityShowView<mdl::GardenTask>(*this, out, *TitleSection, *ShowSection);
}

goc::HTML NewGardenTaskView::H(const maes::NewGardenTaskMaeOut& out) const {
  return EntityNewView<mdl::GardenTask>(*this, out, *TitleSection, *FormSection);
}

goc::HTML EditGardenTaskView::H(const maes::EditGardenTaskMaeOut& out) const {
  return EntityEditView<mdl::GardenTask>(*this, out, *TitleSection, *FormSection);
}

}  // namespace html_views
