/*
 * Checks that QueriedFormBinder fills the form from a GET request's query, reading "true" as true.
 * It records no presence entries and leaves the numeric fields at zero when the query is empty.
 */
#include "src/srv/binders/queried_form_binder.hpp"

#include <gtest/gtest.h>

#include "tests/src/srv/binders/binder_inputs.hpp"

namespace {

using namespace binder_test;

TEST(QueriedFormBinderTest, PrefillsTheFormFromTheQueryWithoutPresence) {
  const binders::QueriedFormBinder<FormIn> b{std::make_shared<binder::Binder>()};
  FormIn in;
  const auto r = Got("/app/new-plant?form[name]=Fern&form[size]=4&form[perennial]=true");
  EXPECT_EQ(b.Bind(r, in, r), nullptr);
  EXPECT_EQ(in.Request.Form.Name, "Fern");
  EXPECT_EQ(in.Request.Form.Size, 4);
  EXPECT_TRUE(in.Request.Form.Perennial);
  EXPECT_TRUE(in.Context.RequestPresence.empty());

  FormIn empty;
  const auto bare = Got("/app/new-plant");
  b.Bind(bare, empty, bare);
  EXPECT_EQ(empty.Request.Form.Harvested, 0);
  EXPECT_EQ(empty.Request.Form.Size, 0);
}

}  // namespace
