#pragma once

#include <string>
#include <string_view>

#include "src/lib/engine/handler_func.hpp"

namespace engine {

// Serves the file named by the route's "filepath" parameter below dir, with a content type by
// extension, Last-Modified and If-Modified-Since. Directories are never listed, hidden files
// never served, and a link that resolves outside dir is not followed. Range is ignored: the
// whole file answers.
HandlerFunc StaticFileHandler(std::string dir);

// Whether a decoded path below a mount names a visible file inside it: no segment that starts
// with "." (".." or a hidden name), no backslash, no NUL.
bool SafeFilePath(std::string_view path);

// The content type of a file by its extension, "application/octet-stream" when unknown.
std::string_view ContentTypeFor(std::string_view path);

// The engine's answer for a path it has nothing for.
void AnswerNotFound(Context& c);

}  // namespace engine
