// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/binders/create_user_app_binder.hpp"
#include "src/srv/binders/edit_user_app_binder.hpp"
#include "src/srv/binders/list_users_app_binder.hpp"
#include "src/srv/binders/new_user_app_binder.hpp"
#include "src/srv/binders/update_user_app_binder.hpp"
#include "src/srv/completers/user_completer.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/form_presenters/create_user_form_presenter.hpp"
#include "src/srv/form_presenters/update_user_form_presenter.hpp"
#include "src/srv/form_validators/create_user_form_validator.hpp"
#include "src/srv/form_validators/update_user_form_validator.hpp"
#include "src/srv/handlers/user_handler.hpp"
#include "src/srv/html_views/edit_user_view.hpp"
#include "src/srv/html_views/entity_edit_view.hpp"
#include "src/srv/html_views/entity_list_view.hpp"
#include "src/srv/html_views/entity_new_view.hpp"
#include "src/srv/html_views/entity_show_view.hpp"
#include "src/srv/html_views/list_users_view.hpp"
#include "src/srv/html_views/new_user_view.hpp"
#include "src/srv/html_views/show_user_view.hpp"
#include "src/srv/hydrators/user_hydrator.hpp"
#include "src/srv/illustrers/user/user_primary_column_illustrer.hpp"
#include "src/srv/illustrers/user/user_search_illustrer.hpp"
#include "src/srv/illustrers/user/user_search_illustrer_mod.hpp"
#include "src/srv/json_views/create_user_json_view.hpp"
#include "src/srv/json_views/list_users_json_view.hpp"
#include "src/srv/json_views/update_user_json_view.hpp"
#include "src/srv/molders/create_user_form_molder.hpp"
#include "src/srv/molders/update_user_form_molder.hpp"
#include "src/srv/presenters/user_presenter.hpp"
#include "src/srv/relationers/user_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/searchers/user_searcher.hpp"
#include "src/srv/sections/edit_user/form_section.hpp"
#include "src/srv/sections/edit_user/title_section.hpp"
#include "src/srv/sections/list_users/list_section.hpp"
#include "src/srv/sections/list_users/title_section.hpp"
#include "src/srv/sections/new_user/form_section.hpp"
#include "src/srv/sections/new_user/title_section.hpp"
#include "src/srv/sections/show_user/show_section.hpp"
#include "src/srv/sections/show_user/title_section.hpp"
#include "src/srv/serializers/user_serializer.hpp"
#include "src/srv/show_presenters/user_show_presenter.hpp"
#include "src/srv/stringers/user_stringer.hpp"
#include "src/srv/tables/user_eso.hpp"
#include "src/srv/tables/user_table.hpp"

// Explicit instantiation definitions put the compiled members of every User template here. Adding
// a member to any of these templates means it must compile for mdl::User.
template class table::Table<mdl::User>;

template class table::Eso<mdl::User>;

// From the fetcher through the searcher, each generic entity template is fixed to mdl::User. A
// User model change that breaks one of them fails this whole unit.
template class fetcher::EntityFetcher<mdl::User>;

template class handler::EntityHandler<mdl::User>;

template class serializer::EntitySerializer<mdl::User>;

template class stringer::EntityStringer<mdl::User>;

template class relationer::EntityRelationer<mdl::User>;

template class hydrator::EntityHydrator<mdl::User>;

template class completer::EntityCompleter<mdl::User>;

template class illustrers::SearchIllustrer<mdl::User>;

template class illustrers::SearchIllustrerMod<mdl::User>;

template class illustrers::PrimaryColumnIllustrer<mdl::User>;

template class presenters::EntityPresenter<mdl::User>;

template class show_presenters::EntityShowPresenter<mdl::User>;

template class searchers::EntitySearcher<mdl::User>;

// The create and update forms are separate types, so presenter, validator and molder each need one
// instantiation per form.
template class form_presenters::EntityFormPresenter<forms::CreateUserForm>;

template class form_presenters::EntityFormPresenter<forms::UpdateUserForm>;

// Posted binders take the create and update inputs, queried binders take the new and edit inputs,
// and the list input gets a ListBinder.
template class binders::PostedFormBinder<maes::CreateUserMaeIn>;

template class binders::PostedFormBinder<maes::UpdateUserMaeIn>;

template class binders::QueriedFormBinder<maes::NewUserMaeIn>;

template class binders::QueriedFormBinder<maes::EditUserMaeIn>;

template class binders::ListBinder<maes::ListUsersMaeIn>;

// Molders take form then model. The create and update molders are distinct templates, not two
// arguments to one.
template class molder::CreateFormMolder<forms::CreateUserForm, mdl::User>;

template class molder::UpdateFormMolder<forms::UpdateUserForm, mdl::User>;

template class form_validator::FormValidator<forms::CreateUserForm>;

template class form_validator::FormValidator<forms::UpdateUserForm>;

// JSON views pair each output type with mdl::User. The two form outputs share FormJsonView, and
// the list uses ListJsonView.
template class json_views::FormJsonView<maes::CreateUserMaeOut, mdl::User>;

template class json_views::FormJsonView<maes::UpdateUserMaeOut, mdl::User>;

template class json_views::ListJsonView<maes::ListUsersMaeOut, mdl::User>;

// No related-list section is instantiated here, so only the user pages' own sections follow.
template class sections::ListTitleSection<mdl::User>;

// The list section's identity is the pair of member pointers into the list result: users first,
// pagination second.
template class sections::ListSection<&maes::ListUsersMaeOutRes::Users,
                                     &maes::ListUsersMaeOutRes::UsersPagination>;

template class sections::ShowTitleSection<mdl::User>;

// The show section reads its one member pointer, the User inside the show result.
template class sections::ShowSection<&maes::ShowUserMaeOutRes::User>;

// The heading text is the template argument, so "New user" and "Edit user" are two types. Renaming
// a heading means changing every unit that names it.
template class sections::HeadingSection<"New user">;

// The new user form section ties the new output to the create presenter and AppUrler::CreateUser.
// The edit section ties the edit output to the update pair.
template class sections::EntityFormSection<
    maes::NewUserMaeOut, form_presenters::CreateUserFormPresenter, &urlers::AppUrler::CreateUser>;

template class sections::HeadingSection<"Edit user">;

template class sections::EntityFormSection<
    maes::EditUserMaeOut, form_presenters::UpdateUserFormPresenter, &urlers::AppUrler::UpdateUser>;

namespace html_views {

// Each H forwards itself, the output and its dereferenced sections to the generic entity view. The
// section pointers must be non-null when H is called.
goc::HTML ListUsersView::H(const maes::ListUsersMaeOut& out) const {
  return EntityListView<mdl::User>(*this, out, *TitleSection, *ListSection);
}

goc::HTML ShowUserView::H(const maes::ShowUserMaeOut& out) const {
  return EntityShowView<mdl::User>(*this, out, *TitleSection, *ShowSection);
}

// The new and edit views pass their own FormSection members, which are different section types.
goc::HTML NewUserView::H(const maes::NewUserMaeOut& out) const {
  return EntityNewView<mdl::User>(*this, out, *TitleSection, *FormSection);
}

goc::HTML EditUserView::H(const maes::EditUserMaeOut& out) const {
  return EntityEditView<mdl::User>(*this, out, *TitleSection, *FormSection);
}

}  // namespace html_views
