// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/table_services.hpp"

// PartWiring<TableServices> is compiled here once; the header's extern template declaration keeps
// every including unit from instantiating it again.
template struct container::PartWiring<container::TableServices>;

// There is one FieldWiring for each field type of TableServices, in the order of
// TAVORO_TABLE_SERVICES. A table added to that list needs a line here and a matching extern line
// in the header.
template struct container::FieldWiring<std::shared_ptr<tables::EventTable>>;
template struct container::FieldWiring<std::shared_ptr<tables::GardenTable>>;
template struct container::FieldWiring<std::shared_ptr<tables::GardenTaskTable>>;
template struct container::FieldWiring<std::shared_ptr<tables::PlantTable>>;
template struct container::FieldWiring<std::shared_ptr<tables::PlantTaskTable>>;
template struct container::FieldWiring<std::shared_ptr<tables::PlantationTable>>;
template struct container::FieldWiring<std::shared_ptr<tables::SeedProgramTable>>;
template struct container::FieldWiring<std::shared_ptr<tables::UserTable>>;
