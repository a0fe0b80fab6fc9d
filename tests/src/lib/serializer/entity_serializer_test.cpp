#include "src/lib/serializer/entity_serializer.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "src/srv/serializers/garden_serializer.hpp"
#include "src/srv/serializers/garden_task_serializer.hpp"
#include "src/srv/serializers/plant_serializer.hpp"

namespace {

TEST(EntitySerializerTest, AGardenInColumnOrder) {
  mdl::Garden g;
  g.Id = "7";
  g.Name = "Herb bed";
  // The expected text shows how these arguments come out: 500000000 as ".5" seconds, and 3600 as
  // "+01:00".
  g.CreatedAt = tempo::Instant::FromCivil(2025, 3, 1, 10, 20, 30, 500000000, 3600);
  g.UpdatedAt = tempo::Instant::FromCivil(2025, 3, 2, 8, 0, 0);
  serializers::GardenSerializer s;
  auto [json, err] = s.OneToJson(g);
  EXPECT_EQ(err, nullptr);
  EXPECT_EQ(
      json,
      R"({"id": "7","created_at": "2025-03-01T10:20:30.5+01:00","updated_at": "2025-03-02T08:00:00Z","name": "Herb bed","picture": ""})");

  auto [list, listErr] =
      s.SetToJson({std::make_shared<mdl::Garden>(g), std::make_shared<mdl::Garden>(g)});
  // A list is the entities' texts joined by commas inside brackets, with no spaces.
  EXPECT_EQ(list, "[" + json + "," + json + "]");
  EXPECT_EQ(s.SetToJson({}).first, "[]");
}

TEST(EntitySerializerTest, ValueKinds) {
  mdl::Plant p;
  p.Data = R"({"a":1})";
  p.Name = "<b>&</b>";
  p.Harvested = 2.5;
  p.Size = 0;
  serializers::PlantSerializer s;
  EXPECT_EQ(
      s.OneToJson(p).first,
      R"({"id": "","created_at": "0001-01-01T00:00:00Z","updated_at": "0001-01-01T00:00:00Z",)"
      R"("data": "{\"a\":1}","description": "","exposition": "","harvested": 2.5,)"
      R"("name": "\u003cb\u003e\u0026\u003c/b\u003e","perennial": false,"planting_schema": "{}",)"
      R"("reference": "","size": 0})");
  // A whole-number double prints as "3", with no ".0".
  p.Harvested = 3;
  EXPECT_NE(s.OneToJson(p).first.find(R"("harvested": 3,)"), std::string::npos);

  mdl::GardenTask t;
  EXPECT_NE(serializers::GardenTaskSerializer().OneToJson(t).first.find(R"("garden_id": "",)"),
            std::string::npos);
}

TEST(EntitySerializerTest, AValueTheEncoderRefusesFailsTheWholeText) {
  mdl::Plant p;
  p.Harvested = std::numeric_limits<double>::quiet_NaN();
  serializers::PlantSerializer s;
  auto [json, err] = s.OneToJson(p);
  EXPECT_EQ(json, "");
  EXPECT_NE(err, nullptr);
  // One refused element fails the whole list, even though the first plant would encode on its own.
  auto [list, listErr] =
      s.SetToJson({std::make_shared<mdl::Plant>(), std::make_shared<mdl::Plant>(p)});
  EXPECT_EQ(list, "");
  EXPECT_NE(listErr, nullptr);

  mdl::Garden far;
  // Year 10000 cannot be written in four digits, so encoding fails.
  far.CreatedAt = tempo::Instant::FromCivil(10000, 1, 1);
  EXPECT_NE(serializers::GardenSerializer().OneToJson(far).second, nullptr);
}

}  // namespace
