#include "src/lib/engine/file_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::FileCache;

class FileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::trunc) << bytes;
    return path.string();
  }

  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("file-cache-" + std::to_string(::getpid()));
  // Copies are trusted for the whole test, so no answer depends on how long it took.
  FileCache cache_{25, 20, std::chrono::hours(1)};
};

TEST_F(FileCacheTest, KeepsSmallFilesWithinItsBoundsOldestOutFirst) {
  EXPECT_EQ(cache_.Load("big", Write("big", std::string(21, 'x'))), nullptr);
  EXPECT_EQ(cache_.Load("none", (dir_ / "none").string()), nullptr);
  EXPECT_EQ(cache_.Load("dir", dir_.string()), nullptr);
  const auto a = cache_.Load("a", Write("a", "aaaaaaaaaa"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->bytes, "aaaaaaaaaa");
  EXPECT_EQ(a->contentType, "application/octet-stream");
  EXPECT_EQ(cache_.Recent("a"), a);
  ASSERT_NE(cache_.Load("b.css", Write("b.css", "bbbbbbbbbb")), nullptr);
  EXPECT_EQ(cache_.Recent("b.css")->contentType, "text/css; charset=utf-8");
  // A third file passes the total of 25 bytes: the first kept goes.
  ASSERT_NE(cache_.Load("c", Write("c", "cccccccccc")), nullptr);
  EXPECT_EQ(cache_.Recent("a"), nullptr);
  EXPECT_NE(cache_.Recent("b.css"), nullptr);
  EXPECT_NE(cache_.Recent("c"), nullptr);
  EXPECT_EQ(cache_.Recent("big"), nullptr);
}

TEST_F(FileCacheTest, ReadsAFileAgainOnlyWhenItChanged) {
  const std::string path = Write("a", "first");
  const auto first = cache_.Load("a", path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache_.Load("a", path), first);
  Write("a", "second");
  const auto second = cache_.Load("a", path);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->bytes, "second");
  EXPECT_EQ(cache_.Recent("a"), second);
  // A file that is gone is not answered from an old copy by Load.
  std::filesystem::remove(path);
  EXPECT_EQ(cache_.Load("a", path), nullptr);
}

}  // namespace
