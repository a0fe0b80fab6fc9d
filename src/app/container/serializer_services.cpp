// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/serializer_services.hpp"

// The serializer list's wiring is instantiated in this translation unit alone, so editing the list
// recompiles only this file's wiring.
template struct container::PartWiring<container::SerializerServices>;

// Each serializer field type gets its FieldWiring instantiated here, answering the extern line of
// the same type in the header.
template struct container::FieldWiring<std::shared_ptr<serializers::EventSerializer>>;
template struct container::FieldWiring<std::shared_ptr<serializers::GardenSerializer>>;
template struct container::FieldWiring<std::shared_ptr<serializers::GardenTaskSerializer>>;
template struct container::FieldWiring<std::shared_ptr<serializers::PlantSerializer>>;
template struct container::FieldWiring<std::shared_ptr<serializers::PlantTaskSerializer>>;
template struct container::FieldWiring<std::shared_ptr<serializers::PlantationSerializer>>;
template struct container::FieldWiring<std::shared_ptr<serializers::SeedProgramSerializer>>;
template struct container::FieldWiring<std::shared_ptr<serializers::UserSerializer>>;
