#pragma once

#include <string>
#include <vector>

#include "src/lib/error/stack_frame.hpp"
#include "src/lib/special_views/error_view_mod.hpp"

namespace middlewares {

// Names, on the error page, the source files a walk of the stack passes through: the first
// action file (under "src/mae/"), the first route file (under "src/app/routing/") and every
// middleware file (under "src/lib/", named "..._middleware"), each middleware once, in walk order.
// Frames without a source file are skipped.
void NameSourceFiles(const std::vector<erro::StackFrame>& walk, special_views::ErrorViewMod& mod);

// The file name without directories and without its last extension ("a/b/c.d.cpp" is "c.d").
std::string SourceFileName(const std::string& path);

}  // namespace middlewares
