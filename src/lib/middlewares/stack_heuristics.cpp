/*
 * Walks the frames in order and keeps those whose file has a C or C++ source extension. From these
 * it fills the error model's first action, its first route and its distinct middleware names,
 * using SourceFileName to drop the directories and the last extension.
 */
#include "src/lib/middlewares/stack_heuristics.hpp"

#include <algorithm>
#include <string_view>

namespace middlewares {

namespace {

bool isSourceFile(const std::string& path) {
  for (const std::string_view ext : {".cpp", ".hpp", ".cc", ".h"}) {
    // A path that is only the extension, such as ".h", does not count.
    if (path.size() > ext.size() && path.ends_with(ext)) return true;
  }
  return false;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

void NameSourceFiles(const std::vector<erro::StackFrame>& walk, special_views::ErrorViewMod& mod) {
  for (const erro::StackFrame& frame : walk) {
    const std::string& path = frame.File;
    if (!isSourceFile(path)) continue;
    const std::string name = SourceFileName(path);
    if (path.find("src/mae/") != std::string::npos && mod.MaeMatched.empty()) {
      mod.MaeMatched = name;
      mod.MaeMatchedPath = path;
    }
    if (path.find("src/app/routing/") != std::string::npos && mod.RouteMatched.empty()) {
      mod.RouteMatched = name;
      mod.RouteMatchedPath = path;
    }
    if (path.find("src/lib/") != std::string::npos && name.ends_with("_middleware") &&
        !contains(mod.MiddlewareMatched, name)) {
      mod.MiddlewareMatched.push_back(name);
      mod.MiddlewarePaths.push_back(path);
    }
  }
}

std::string SourceFileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // The dot > 0 test keeps a name that only starts with a dot whole, so "a/.hidden" stays
  // ".hidden".
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

}  // namespace middlewares
