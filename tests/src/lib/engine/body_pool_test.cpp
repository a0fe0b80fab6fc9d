#include "src/lib/engine/body_pool.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only buffers of a page's size are kept, within the count and byte limits; a kept buffer comes
// back with its bytes and leaves the pool's count.
TEST(BodyPool, KeepsPageSizedBuffersWithinItsLimits) {
  engine::BodyPool pool(2, 100'000);
  EXPECT_TRUE(pool.Take().empty());

  pool.GiveBack(std::string(100, 's'));
  pool.GiveBack(std::string(std::size_t{2} << 20, 'h'));
  EXPECT_EQ(pool.KeptBytes(), 0u);

  pool.GiveBack(std::string(40'000, 'a'));
  pool.GiveBack(std::string(70'000, 'b'));  // past the bytes
  pool.GiveBack(std::string(30'000, 'c'));
  pool.GiveBack(std::string(20'000, 'd'));  // past the count
  const std::string c = pool.Take();
  EXPECT_EQ(c, std::string(30'000, 'c'));
  EXPECT_EQ(pool.Take(), std::string(40'000, 'a'));
  EXPECT_TRUE(pool.Take().empty());
  EXPECT_EQ(pool.KeptBytes(), 0u);
}

}  // namespace
