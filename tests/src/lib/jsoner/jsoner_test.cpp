/*
 * Checks the Jsoner wrapper around writing and reading JSON. Marshal and Unmarshal return their
 * error, while the Must forms raise a fault::Raised whose erro::Error wraps that same error one
 * level down in Prev.
 */
#include "src/lib/jsoner/jsoner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

struct Schema {
  TAVORO_FIELDS()
};

// Returns the erro::Error carried by a raised fault, or nullptr when f returns without raising.
std::shared_ptr<const erro::Error> raisedError(const std::function<void()>& f) {
  try {
    f();
  } catch (const fault::Raised& r) {
    return erro::As(r.Err());
  }
  return nullptr;
}

TEST(Jsoner, MarshalsAndWrapsTheWritersFailure) {
  const jsoner::Jsoner j;
  // std::map keeps its keys sorted, so "a" comes before "b" whatever the insertion order.
  EXPECT_EQ(j.MustMarshal(std::map<std::string, int>{{"b", 1}, {"a", 2}}), R"({"a":2,"b":1})");
  auto [json, err] = j.Marshal(std::nan(""));
  EXPECT_EQ(json, "");
  const auto e = erro::As(err);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Text, "Cannot marshal");
  EXPECT_EQ(e->Prev->Error(), "json: unsupported value: NaN");

  const auto raised = raisedError([&] { j.MustMarshal(std::vector<double>{INFINITY}); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->Text, "Cannot marshal json");
  ASSERT_TRUE(erro::As(raised->Prev));
  EXPECT_EQ(erro::As(raised->Prev)->Text, "Cannot marshal");
}

TEST(Jsoner, UnmarshalsRecordsAndMaps) {
  const jsoner::Jsoner j;
  Schema s;
  // An empty object, null and an unknown key each leave no error, while an array for the record
  // fails.
  EXPECT_FALSE(j.Unmarshal("{}", s));
  EXPECT_FALSE(j.Unmarshal("null", s));
  EXPECT_FALSE(j.Unmarshal(R"({"any":"key"})", s));
  const auto err = erro::As(j.Unmarshal("[]", s));
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Text, "Cannot unmarshal");
  std::map<std::string, int> m;
  j.MustUnmarshal(R"({"a":1,"b":2})", m);
  EXPECT_EQ(m, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(Jsoner, MustUnmarshalTellsWhatDataFailed) {
  const jsoner::Jsoner j;
  Schema s;
  auto e = raisedError([&] { j.MustUnmarshal("", s); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Text, "Cannot unmarshal, as no data is passed");
  ASSERT_EQ(e->Kvts.size(), 2u);
  EXPECT_EQ(e->Kvts[0].Key, "data");
  EXPECT_EQ(e->Kvts[0].Value, "");
  EXPECT_EQ(e->Kvts[1].Key, "empty_data");
  EXPECT_EQ(e->Kvts[1].Value, "true");
  ASSERT_TRUE(erro::As(e->Prev));
  EXPECT_EQ(erro::As(e->Prev)->Text, "Cannot unmarshal");

  // Data of 5000 bytes is cut to its first 1000 in the data key-value, and empty_data reads false
  // because data was passed.
  const std::string bad(5000, 'x');
  e = raisedError([&] { j.MustUnmarshal(bad, s); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Text, "Cannot unmarshal");
  EXPECT_EQ(e->Kvts[0].Value, std::string(1000, 'x'));
  EXPECT_EQ(e->Kvts[1].Value, "false");
}

}  // namespace
