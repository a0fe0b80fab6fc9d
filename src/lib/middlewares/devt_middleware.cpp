/*
 * Completes the development record of each request once the rest of the chain has answered, and
 * sends it to the development tool. The record gets the route, query and form parameters with
 * secret values redacted, plus the parent id. Requests to the tool's own report endpoint are
 * skipped.
 */
#include "src/lib/middlewares/devt_middleware.hpp"

#include <string>

#include "src/lib/middlewares/redaction.hpp"

namespace middlewares {

namespace {

// The reports of the tool's own exchange endpoint would report themselves.
constexpr std::string_view kExchangeReport = "/exchange/new-report";

void putFirstValues(std::map<std::string, std::string>& params, const engine::Values& values,
                    bool (*secret)(std::string_view)) {
  // seen holds the keys of this one source only, so a repeated key keeps its first value here,
  // while params[key] still overwrites a value taken from an earlier source.
  std::map<std::string, std::string> seen;
  for (const auto& [key, value] : values.Entries()) {
    if (!seen.try_emplace(key, value).second) continue;
    params[key] = secret(key) ? std::string(kRedacted) : value;
  }
}

}  // namespace

engine::HandlerFunc DevtMiddleware::Act() const {
  return [devTool = DevTool, logger = Logger](engine::Context& c) {
    // Next runs first, so the record is filled only after the route has written its answer.
    c.Next();
    if (c.FullPath() == kExchangeReport) return;
    fillParams(c, *devTool->GetCurrentRecord(c));
    // A true result from SendRecord counts as a failure; it is only logged, because the answer has
    // already gone out.
    if (devTool->SendRecord(c)) logger->Warn(c, "Cannot send log report to devt");
  };
}

void DevtMiddleware::fillParams(const engine::Context& c, dev_tool::Record& record) {
  auto& params = record.RouteInfo.Params;
  // Clearing first leaves only this request's parameters in the record.
  params.clear();
  for (const auto& [name, value] : c.Params()) {
    params[name] = IsSecretKey(name) ? std::string(kRedacted) : value;
  }
  putFirstValues(params, c.QueryValues(), IsSecretQueryKey);
  putFirstValues(params, c.PostFormValues(), IsSecretKey);
  record.ParentUid = c.GetHeader("devt_parent_uid");
}

}  // namespace middlewares
