#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/special_views/error_view_mod.hpp"
#include "src/lib/special_views/frame.hpp"
#include "src/lib/special_views/stack_option.hpp"

namespace special_views {

// The body of the development error page: a banner with the failure's messages and six tabs
// (the error chain, the stacks, the request's logs and development record, the HTTP facts and
// the source files on the failing stack). Building it never fails on missing data.
struct ErrorView {
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<logger::Logger> Logger;
  std::shared_ptr<dev_tool::DevTool> DevTool;

  goc::HTML H(const ErrorViewMod& mod) const;

  // A frame's card: position, code toggle, open-in-IDE form and excerpt; the code starts open
  // for the first five places unless showFrame rejects the frame.
  goc::HTML frame(const Frame& frame, int place) const;
  // Up to five lines before the frame's line and six after it, the line itself marked with a
  // figure space: " 12. text\n". Empty when the file cannot be read.
  std::string extractCode(const std::string& file, int line) const;
  goc::HTML stack(const ErrorViewMod& mod) const;
  goc::HTML logs(const ErrorViewMod& mod) const;
  goc::HTML record(const ErrorViewMod& mod) const;

  std::vector<StackOption> getStackOptions(const ErrorViewMod& mod) const;
  // Frames of the language's run time and of unresolved positions: they show in no list.
  static bool isSkippedFrame(const Frame& frame);
  // False for the frames that only handle or raise the failure (their cards start closed).
  static bool showFrame(const Frame& frame);
  // The path without the root directory; "N/A" for the empty path.
  std::string trimPath(const std::string& path) const;

  TAVORO_FIELDS(Config, Logger, DevTool)

 private:
  goc::HTML errorCard(const ErrorViewMod& mod) const;
  goc::HTML routingInfo(const ErrorViewMod& mod) const;
  // A form that asks the development tool to open the path in the IDE; nothing for no path.
  goc::HTML openInIdeButton(const std::string& path) const;
};

}  // namespace special_views
