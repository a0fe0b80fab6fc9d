/*
 * Checks that route::StoredRelationId turns a posted id into the digits that are stored, or
 * nullopt, and that StoreRelationIds<Kind> rewrites only the relation id fields of a kind's form.
 */
#include "src/lib/route/relation_ids.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/dat/forms/create_garden_form.hpp"
#include "src/dat/forms/update_plantation_form.hpp"
#include "src/mdl/garden.hpp"
#include "src/mdl/plantation.hpp"

namespace {

TEST(RelationIdsTest, AnIdIsEmptyOrDigitsWithinASigned64BitInteger) {
  struct Case {
    const char* posted;
    std::optional<std::string> stored;
  };
  // Only plain ASCII digits are accepted, and leading zeros are dropped. "" stays "". The largest
  // signed 64-bit value 9223372036854775807 is kept, while one more is refused. Signs, spaces,
  // exponents, hex and non-ASCII digits are refused.
  const Case cases[] = {
      {"", ""},
      {"1", "1"},
      {"0", "0"},
      {"01", "1"},
      {"0000000000000000000000042", "42"},
      {"9223372036854775807", "9223372036854775807"},
      {"9223372036854775808", std::nullopt},
      {"99999999999999999999", std::nullopt},
      // What SQLite would read as another number, or keep as text.
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
      {"0x1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"+1", std::nullopt},
      {"-1", std::nullopt},
      {"-0", std::nullopt},
      {"abc", std::nullopt},
      {"\xD9\xA1", std::nullopt},  // ARABIC-INDIC DIGIT ONE
  };
  for (const auto& [posted, stored] : cases) {
    EXPECT_EQ(route::StoredRelationId(posted), stored) << '"' << posted << '"';
  }
}

TEST(RelationIdsTest, AFormHasItsRelationIdsWrittenAsStoredAndNothingElse) {
  forms::UpdatePlantationForm form{.Id = "007", .Name = "01", .PlantId = "0012", .GardenId = ""};
  // For a Plantation the relation ids are PlantId and GardenId: "0012" becomes "12", and an empty
  // GardenId stays empty.
  ASSERT_TRUE(route::StoreRelationIds<mdl::Plantation>(form));
  EXPECT_EQ(form.PlantId, "12");
  EXPECT_EQ(form.GardenId, "");
  // The entity's own id and the texts are no relation ids.
  EXPECT_EQ(form.Id, "007");
  EXPECT_EQ(form.Name, "01");

  // One refused relation id makes the whole call answer false, even when PlantId is valid.
  for (const char* wrong : {"1e3", "abc", " 1"}) {
    forms::UpdatePlantationForm refused{.PlantId = "1", .GardenId = wrong};
    EXPECT_FALSE(route::StoreRelationIds<mdl::Plantation>(refused)) << wrong;
  }
  // A kind that refers to no other has no relation ids.
  forms::CreateGardenForm garden{.Name = "abc", .Picture = "1e3"};
  // A Garden has no relation ids, so the call succeeds and "1e3" in Picture is left as posted.
  EXPECT_TRUE(route::StoreRelationIds<mdl::Garden>(garden));
  EXPECT_EQ(garden.Picture, "1e3");
}

}  // namespace
