// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/form_presenter_services.hpp"

// Explicit instantiation definition of this part's wiring. It is the single one that every file
// including form_presenter_services.hpp links against.
template struct container::PartWiring<container::FormPresenterServices>;

// One definition per presenter field type, in the list's order, each paired with an extern
// declaration in the header. The list, the declarations and these definitions must stay in step.
template struct container::FieldWiring<std::shared_ptr<form_presenters::CreateGardenFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::CreateGardenTaskFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::CreatePlantFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::CreatePlantTaskFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::CreatePlantationFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::CreateSeedProgramFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::CreateUserFormPresenter>>;
// The Update presenters follow the seven Create ones, as in the sorted list.
template struct container::FieldWiring<std::shared_ptr<form_presenters::UpdateGardenFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::UpdateGardenTaskFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::UpdatePlantFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::UpdatePlantTaskFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::UpdatePlantationFormPresenter>>;
template struct container::FieldWiring<std::shared_ptr<form_presenters::UpdateSeedProgramFormPresenter>>;
// This is the fourteenth and last definition, matching the list's fourteen entries.
template struct container::FieldWiring<std::shared_ptr<form_presenters::UpdateUserFormPresenter>>;
