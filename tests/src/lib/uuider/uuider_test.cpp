#include "src/lib/uuider/uuider.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Uuider, GivesDistinctVersion4UuidsInTextForm) {
  const uuider::Uuider u;
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = u.GenerateUuid();
    ASSERT_EQ(id.size(), 36u) << id;
    for (std::size_t k = 0; k < id.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23) {
        EXPECT_EQ(id[k], '-') << id;
      } else {
        EXPECT_NE(std::string("0123456789abcdef").find(id[k]), std::string::npos) << id;
      }
    }
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
