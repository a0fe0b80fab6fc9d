#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/lib/engine/file_cache.hpp"
#include "src/lib/engine/handler_func.hpp"

namespace engine {

// Serves the file named by the route's "filepath" parameter below dir as ServeFile does.
// Directories are never listed, hidden files never served, and a link that resolves outside dir
// is not followed. With a cache, small files are answered from the copies it keeps.
HandlerFunc StaticFileHandler(std::string dir, std::shared_ptr<FileCache> cache = nullptr);

// Answers the regular file at path: the content type by its extension, Last-Modified, 304 to an
// If-Modified-Since that is not older than the file, and for a Range of one byte range 206 with
// that part (416 when it starts past the end). Several ranges in one request, a Range that
// cannot be read, or an If-Range other than the file's Last-Modified get the whole file. 404
// when there is no regular file at path.
void ServeFile(Context& c, const std::string& path);

// ServeFile's answer from a copy kept in memory.
void ServeKeptFile(Context& c, const FileCache::File& file);

// Whether a decoded path below a mount names a visible file inside it: no segment that starts
// with "." (".." or a hidden name), no backslash, no NUL.
bool SafeFilePath(std::string_view path);

// The content type of a file by its extension, "application/octet-stream" when unknown.
std::string_view ContentTypeFor(std::string_view path);

// The engine's answer for a path it has nothing for.
void AnswerNotFound(Context& c);

}  // namespace engine
