/*
 * RunDebugWsServer returns at once and does not use its context.
 */
#include "src/lib/dev_tool/DevTool.hpp"

namespace dev_tool {

void DevTool::RunDebugWsServer(const ctx::Context&) const {}

}  // namespace dev_tool
