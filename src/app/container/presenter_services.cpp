// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/presenter_services.hpp"

// Explicit instantiation definition of PartWiring for PresenterServices, matching the header's
// extern declaration.
template struct container::PartWiring<container::PresenterServices>;

// Eight FieldWiring instantiations, one per entry of TAVORO_PRESENTER_SERVICES, spelled out by
// hand, so a new macro entry also needs a line here and in the header's extern list.
template struct container::FieldWiring<std::shared_ptr<presenters::GardenPresenter>>;
template struct container::FieldWiring<std::shared_ptr<presenters::GardenTaskPresenter>>;
template struct container::FieldWiring<std::shared_ptr<presenters::PlantPresenter>>;
template struct container::FieldWiring<std::shared_ptr<presenters::PlantTaskPresenter>>;
template struct container::FieldWiring<std::shared_ptr<presenters::PlantationPresenter>>;
template struct container::FieldWiring<std::shared_ptr<presenters::Presenters>>;
template struct container::FieldWiring<std::shared_ptr<presenters::SeedProgramPresenter>>;
template struct container::FieldWiring<std::shared_ptr<presenters::UserPresenter>>;
