// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/show_presenter_services.hpp"

// All of PartWiring's per-presenter work for this list is generated in this one file.
template struct container::PartWiring<container::ShowPresenterServices>;

// The FieldWiring instantiations for the seven show-presenter field types, matching the header's
// extern declarations line for line.
template struct container::FieldWiring<std::shared_ptr<show_presenters::GardenShowPresenter>>;
template struct container::FieldWiring<std::shared_ptr<show_presenters::GardenTaskShowPresenter>>;
template struct container::FieldWiring<std::shared_ptr<show_presenters::PlantShowPresenter>>;
template struct container::FieldWiring<std::shared_ptr<show_presenters::PlantTaskShowPresenter>>;
template struct container::FieldWiring<std::shared_ptr<show_presenters::PlantationShowPresenter>>;
template struct container::FieldWiring<std::shared_ptr<show_presenters::SeedProgramShowPresenter>>;
template struct container::FieldWiring<std::shared_ptr<show_presenters::UserShowPresenter>>;
