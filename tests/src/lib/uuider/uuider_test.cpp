/*
 * Checks that Uuider::GenerateUuid gives 36-character lowercase hexadecimal text with dashes at
 * the standard positions, version digit 4 and variant digit 8, 9, a or b. It also checks that ids
 * do not repeat, both within one thread and across four threads sharing one Uuider.
 */
#include "src/lib/uuider/uuider.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(Uuider, GivesDistinctVersion4UuidsInTextForm) {
  const uuider::Uuider u;
  std::set<std::string> seen;
  // Several of a thread's random blocks.
  for (int i = 0; i < 1000; ++i) {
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
    // The variant digit keeps its top two bits at binary 10, so only 8, 9, a or b can appear
    // there.
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(Uuider, ThreadsNeverShareAnId) {
  const uuider::Uuider u;
  std::mutex mu;
  std::set<std::string> seen;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      std::vector<std::string> mine;
      for (int i = 0; i < 600; ++i) mine.push_back(u.GenerateUuid());
      const std::lock_guard lock(mu);
      seen.insert(mine.begin(), mine.end());
    });
  }
  for (auto& thread : threads) thread.join();
  // Four threads each make 600 ids, so 2400 distinct entries means no thread repeated another's
  // id.
  EXPECT_EQ(seen.size(), 2400u);
}

}  // namespace
