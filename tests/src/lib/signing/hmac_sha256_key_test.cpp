#include "src/lib/signing/hmac_sha256_key.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "src/lib/signing/hmac_sha256.hpp"

namespace signing {
namespace {

// One prepared key signs many times, from many threads at once, and every signature is the
// one a fresh key gives: signing must leave the prepared state untouched.
TEST(HmacSha256Key, SignsRepeatedlyAndConcurrentlyLikeAFreshKey) {
  const HmacSha256Key key("Jefe");
  const std::string expected = HmacSha256("Jefe", "what do ya want for nothing?");
  ASSERT_EQ(expected.size(), 32u);
  std::vector<std::thread> threads;
  std::vector<int> mismatches(4, 0);
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        if (key.Sign("what do ya want for nothing?") != expected) ++mismatches[t];
        if (key.Sign("") != HmacSha256("Jefe", "")) ++mismatches[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
  EXPECT_EQ(HmacSha256Key("").Sign(""), HmacSha256("", ""));
}

}  // namespace
}  // namespace signing
