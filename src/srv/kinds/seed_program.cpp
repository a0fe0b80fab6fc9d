// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/binders/create_seed_program_app_binder.hpp"
#include "src/srv/binders/edit_seed_program_app_binder.hpp"
#include "src/srv/binders/list_seed_programs_app_binder.hpp"
#include "src/srv/binders/new_seed_program_app_binder.hpp"
#include "src/srv/binders/update_seed_program_app_binder.hpp"
#include "src/srv/completers/seed_program_completer.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/form_presenters/create_seed_program_form_presenter.hpp"
#include "src/srv/form_presenters/update_seed_program_form_presenter.hpp"
#include "src/srv/form_validators/create_seed_program_form_validator.hpp"
#include "src/srv/form_validators/update_seed_program_form_validator.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"
#include "src/srv/html_views/edit_seed_program_view.hpp"
#include "src/srv/html_views/entity_edit_view.hpp"
#include "src/srv/html_views/entity_list_view.hpp"
#include "src/srv/html_views/entity_new_view.hpp"
#include "src/srv/html_views/entity_show_view.hpp"
#include "src/srv/html_views/list_seed_programs_view.hpp"
#include "src/srv/html_views/new_seed_program_view.hpp"
#include "src/srv/html_views/show_seed_program_view.hpp"
#include "src/srv/hydrators/seed_program_hydrator.hpp"
#include "src/srv/illustrers/seed_program/seed_program_primary_column_illustrer.hpp"
#include "src/srv/illustrers/seed_program/seed_program_search_illustrer.hpp"
#include "src/srv/illustrers/seed_program/seed_program_search_illustrer_mod.hpp"
#include "src/srv/json_views/create_seed_program_json_view.hpp"
#include "src/srv/json_views/list_seed_programs_json_view.hpp"
#include "src/srv/json_views/update_seed_program_json_view.hpp"
#include "src/srv/molders/create_seed_program_form_molder.hpp"
#include "src/srv/molders/update_seed_program_form_molder.hpp"
#include "src/srv/presenters/seed_program_presenter.hpp"
#include "src/srv/relationers/seed_program_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/searchers/seed_program_searcher.hpp"
#include "src/srv/sections/edit_seed_program/form_section.hpp"
#include "src/srv/sections/edit_seed_program/title_section.hpp"
#include "src/srv/sections/list_seed_programs/list_section.hpp"
#include "src/srv/sections/list_seed_programs/title_section.hpp"
#include "src/srv/sections/new_seed_program/form_section.hpp"
#include "src/srv/sections/new_seed_program/title_section.hpp"
#include "src/srv/sections/show_plant/seed_programs_list_section.hpp"
#include "src/srv/sections/show_seed_program/show_section.hpp"
#include "src/srv/sections/show_seed_program/title_section.hpp"
#include "src/srv/serializers/seed_program_serializer.hpp"
#include "src/srv/show_presenters/seed_program_show_presenter.hpp"
#include "src/srv/stringers/seed_program_stringer.hpp"
#include "src/srv/tables/seed_program_eso.hpp"
#include "src/srv/tables/seed_program_table.hpp"

// An explicit instantiation definition: every non-template member of Table<mdl::SeedProgram> is
// compiled in this object file. A member later added to the template is compiled here too, so it
// must be valid for mdl::SeedProgram or this unit stops building.
template class table::Table<mdl::SeedProgram>;

template class table::Eso<mdl::SeedProgram>;

// The fetcher, handler, serializer, stringer, relationer, hydrator, completer, illustrer,
// presenter and searcher templates below are all stamped out on the one model type. A change to
// that model has to satisfy each of them at once.
template class fetcher::EntityFetcher<mdl::SeedProgram>;

template class handler::EntityHandler<mdl::SeedProgram>;

template class serializer::EntitySerializer<mdl::SeedProgram>;

template class stringer::EntityStringer<mdl::SeedProgram>;

template class relationer::EntityRelationer<mdl::SeedProgram>;

template class hydrator::EntityHydrator<mdl::SeedProgram>;

template class completer::EntityCompleter<mdl::SeedProgram>;

// The plain search illustrer and its Mod variant are distinct templates, so each needs its own
// instantiation line for the model.
template class illustrers::SearchIllustrer<mdl::SeedProgram>;

template class illustrers::SearchIllustrerMod<mdl::SeedProgram>;

template class illustrers::PrimaryColumnIllustrer<mdl::SeedProgram>;

template class presenters::EntityPresenter<mdl::SeedProgram>;

template class show_presenters::EntityShowPresenter<mdl::SeedProgram>;

template class searchers::EntitySearcher<mdl::SeedProgram>;

// Form presenters and validators take the form type rather than the model. Create and update forms
// each need their own specialization because they are different types.
template class form_presenters::EntityFormPresenter<forms::CreateSeedProgramForm>;

template class form_presenters::EntityFormPresenter<forms::UpdateSeedProgramForm>;

// Binders are picked by request input. Posted binders serve the create and update inputs, queried
// binders serve the new and edit inputs, and the list binder serves the list input.
template class binders::PostedFormBinder<maes::CreateSeedProgramMaeIn>;

template class binders::PostedFormBinder<maes::UpdateSeedProgramMaeIn>;

template class binders::QueriedFormBinder<maes::NewSeedProgramMaeIn>;

template class binders::QueriedFormBinder<maes::EditSeedProgramMaeIn>;

template class binders::ListBinder<maes::ListSeedProgramsMaeIn>;

// Molders take two arguments, form first and model second. Swapping them names a different
// specialization from the one the molder headers use.
template class molder::CreateFormMolder<forms::CreateSeedProgramForm, mdl::SeedProgram>;

template class molder::UpdateFormMolder<forms::UpdateSeedProgramForm, mdl::SeedProgram>;

template class form_validator::FormValidator<forms::CreateSeedProgramForm>;

template class form_validator::FormValidator<forms::UpdateSeedProgramForm>;

// Create and update outputs both go through FormJsonView, and the list output goes through
// ListJsonView. Each is paired with the model it carries.
template class json_views::FormJsonView<maes::CreateSeedProgramMaeOut, mdl::SeedProgram>;

template class json_views::FormJsonView<maes::UpdateSeedProgramMaeOut, mdl::SeedProgram>;

template class json_views::ListJsonView<maes::ListSeedProgramsMaeOut, mdl::SeedProgram>;

// The member pointers pick the seed program list and its pagination out of the plant show result.
// The string "plant_id" is part of the type's identity. Any unit that names this section must use
// exactly these three arguments, or it refers to a specialization that nothing compiles.
template class sections::RelatedListSection<&maes::ShowPlantMaeOutRes::SeedPrograms,
                                            &maes::ShowPlantMaeOutRes::SeedProgramsPagination,
                                            "plant_id">;

template class sections::ListTitleSection<mdl::SeedProgram>;

// The list page's section is keyed on the list result's own list and pagination members, in that
// order.
template class sections::ListSection<&maes::ListSeedProgramsMaeOutRes::SeedPrograms,
                                     &maes::ListSeedProgramsMaeOutRes::SeedProgramsPagination>;

template class sections::ShowTitleSection<mdl::SeedProgram>;

// The show section is keyed on a single member pointer, the seed program inside the show result.
template class sections::ShowSection<&maes::ShowSeedProgramMaeOutRes::SeedProgram>;

// A string literal as a template argument makes the heading text part of the type. Editing the
// wording here without editing every declaration that names it leaves those declarations pointing
// at a specialization with no compiled members.
template class sections::HeadingSection<"New seed program">;

// The new page's form section pairs the new output with the create presenter and
// AppUrler::CreateSeedProgram. The edit section below mirrors this with the update pair.
template class sections::EntityFormSection<maes::NewSeedProgramMaeOut,
                                           form_presenters::CreateSeedProgramFormPresenter,
                                           &urlers::AppUrler::CreateSeedProgram>;

template class sections::HeadingSection<"Edit seed program">;

template class sections::EntityFormSection<maes::EditSeedProgramMaeOut,
                                           form_presenters::UpdateSeedProgramFormPresenter,
                                           &urlers::AppUrler::UpdateSeedProgram>;

namespace html_views {

// Each view's H hands itself, the output and its own sections to the shared entity view. The
// section members are dereferenced without a check, so they must be set before H runs.
goc::HTML ListSeedProgramsView::H(const maes::ListSeedProgramsMaeOut& out) const {
  return EntityListView<mdl::SeedProgram>(*this, out, *TitleSection, *ListSection);
}

goc::HTML ShowSeedProgramView::H(const maes::ShowSeedProgramMaeOut& out) const {
  return EntityShowView<mdl::SeedProgram>(*this, out, *TitleSection, *ShowSection);
}

// The new and edit views both pass FormSection, yet each resolves to its own view type's member,
// so the two form sections stay separate.
goc::HTML NewSeedProgramView::H(const maes::NewSeedProgramMaeOut& out) const {
  return EntityNewView<mdl::SeedProgram>(*this, out, *TitleSection, *FormSection);
}

goc::HTML EditSeedProgramView::H(const maes::EditSeedProgramMaeOut& out) const {
  return EntityEditView<mdl::SeedProgram>(*this, out, *TitleSection, *FormSection);
}

}  // namespace html_views
