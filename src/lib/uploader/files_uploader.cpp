/*
 * Derives the stored name of an upload from its temporary path alone; the context is never read.
 */
#include "src/lib/uploader/files_uploader.hpp"

namespace uploader {

std::string FilesUploader::Upload(const ctx::Context& c, std::string_view tmpFilePath) const {
  (void)c;
  std::size_t slash = tmpFilePath.rfind('/');
  // For example, "/tmp/up/a.png" gives "a.png".
  return std::string(slash == std::string_view::npos ? tmpFilePath : tmpFilePath.substr(slash + 1));
}

}  // namespace uploader
