/*
 * Collects a request's writes into the report its context carries, when the context switches
 * reports on. LogRecord checks IsActive, fetches the report through GetReportFromCtx, then appends
 * a record with its own hash. Hashes come from the JSON form made by the injected Jsoner, or by a
 * default one when none is set.
 */
#include "src/lib/spy/spy.hpp"

#include <openssl/sha.h>

#include <any>

#include "src/lib/error/error.hpp"

namespace spy {
namespace {

// The first 12 bytes of the SHA-256 digest, in lower-case hexadecimal.
std::string shortHash(std::string_view data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Each of the 12 bytes gives two characters, high nibble first: 0xa7 becomes "a7", so the result
  // is 24 characters long.
  for (int i = 0; i < 12; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xf];
  }
  return out;
}

}  // namespace

const jsoner::Jsoner& Spy::json() const {
  // Used when no Jsoner was injected.
  static const jsoner::Jsoner fallback;
  return Jsoner ? *Jsoner : fallback;
}

bool Spy::IsActive(const ctx::Context& c) const {
  const std::any* value = c.Value(kActiveKey);
  if (value == nullptr) return false;
  // The pointer form of any_cast yields null for a value that is not a bool, so such a value
  // counts as off.
  const bool* on = std::any_cast<bool>(value);
  return on != nullptr && *on;
}

void Spy::LogRecord(const ctx::Context& c, const std::string& kind,
                    std::shared_ptr<const handler::HandlerMod> data) const {
  if (!IsActive(c)) return;
  // The report's hash and counts are refreshed inside this call, before the push, so they leave
  // out this record until the next GetReportFromCtx.
  auto report = GetReportFromCtx(c);
  Record record{kind, "", std::move(data), ""};
  // The record is marshalled while its own Hash is still empty.
  record.Hash = generateRecordHash(record);
  report->Records.push_back(std::move(record));
}

std::shared_ptr<Report> Spy::GetReportFromCtx(const ctx::Context& c) const {
  const std::any* value = c.Value(kReportKey);
  const auto* report = value ? std::any_cast<std::shared_ptr<Report>>(value) : nullptr;
  if (report == nullptr || !*report) erro::P(erro::N("No spy report instance in ctx"));
  (*report)->Hash = generateReportHash(**report);
  (*report)->Systems = computeSystemStats(**report);
  return *report;
}

std::string Spy::generateRecordHash(const Record& r) const {
  return shortHash(json().MustMarshal(r));
}

std::string Spy::generateReportHash(const Report& r) const {
  return shortHash(json().MustMarshal(r.Records));
}

// Built afresh on each call, so counts never pile up; kinds other than the three handler writes
// and "write-file" are counted nowhere.
std::vector<System> Spy::computeSystemStats(const Report& r) {
  System db{"db"}, files{"filesystem"}, http{"http_client"};
  for (const Record& record : r.Records) {
    if (record.Kind == "lib:handler:create" || record.Kind == "lib:handler:update" ||
        record.Kind == "lib:handler:delete") {
      db.Write = true;
      ++db.WriteCount;
    } else if (record.Kind == "write-file") {
      files.Write = true;
      ++files.WriteCount;
    }
  }
  return {db, files, http};
}

}  // namespace spy
