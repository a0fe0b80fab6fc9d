/*
 * Checks the JSON shape of form bags and messages. Keys are the C++ field names in declaration
 * order, and a bag with no invalidations writes its list as null rather than as an empty array.
 */
#include "src/lib/form/form_bag.hpp"

#include <gtest/gtest.h>

#include "src/lib/jsoner/encode.hpp"
#include "src/lib/message/message.hpp"

namespace {

TEST(FormBagTest, JsonKeysAreTheFieldNames) {
  form::FormBag bag;
  EXPECT_EQ(jsoner::Encode(bag), "{\"Invalidations\":null}");
  bag.Invalidations.push_back(
      std::make_shared<form::Invalidation>(form::Invalidation{"Step", "x"}));
  EXPECT_EQ(jsoner::Encode(bag), "{\"Invalidations\":[{\"Field\":\"Step\",\"Message\":\"x\"}]}");
  EXPECT_EQ(jsoner::Encode(message::Message{"Saved", "", "success"}),
            "{\"Title\":\"Saved\",\"Body\":\"\",\"Kind\":\"success\"}");
}

}  // namespace
