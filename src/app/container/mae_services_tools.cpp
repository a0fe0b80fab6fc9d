// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_tools.hpp"

// Explicit instantiation definition of PartWiring for MaeServicesTools; includers see only the
// extern declaration in the header and rely on this one.
template struct container::PartWiring<container::MaeServicesTools>;

// Nine FieldWiring instantiations, one for each field type of MaeServicesTools, in the same
// alphabetical order as the fields.
template struct container::FieldWiring<std::shared_ptr<mae::DisplayWeatherForecastMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::HomeMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::InstructPlannerMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::OverviewStorageMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::PerformAnalyseMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::PerformImagesRoutineMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::PerformRenewOrdersMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::SeePlannerMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::SeeRenewOrdersMae>>;
