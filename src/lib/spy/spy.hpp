#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/jsoner/jsoner.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/spy/report.hpp"

namespace spy {

inline constexpr std::string_view kActiveKey = "lib:spy:active";
inline constexpr std::string_view kReportKey = "lib:spy:report";

// Write reports: for a request whose context holds true under "lib:spy:active" and a report
// (a std::shared_ptr<Report>) under "lib:spy:report", every write is added to the report with
// a hash. Off otherwise, at the cost of one context lookup.
struct Spy {
  std::shared_ptr<jsoner::Jsoner> Jsoner;

  bool IsActive(const ctx::Context& c) const;
  // Raises "No spy report instance in ctx" when reports are on without a report, and
  // "Cannot marshal json" when the write cannot be written as JSON.
  void LogRecord(const ctx::Context& c, const std::string& kind,
                 std::shared_ptr<const handler::HandlerMod> data) const;
  // The request's report with its hash and counts brought up to date.
  std::shared_ptr<Report> GetReportFromCtx(const ctx::Context& c) const;

  TAVORO_FIELDS(Jsoner)

 private:
  std::string generateRecordHash(const Record& r) const;
  std::string generateReportHash(const Report& r) const;
  static std::vector<System> computeSystemStats(const Report& r);
  const jsoner::Jsoner& json() const;
};

}  // namespace spy
