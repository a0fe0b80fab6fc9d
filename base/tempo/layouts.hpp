#pragma once

#include <string>
#include <string_view>

#include "base/tempo/instant.hpp"
#include "base/tempo/parsed.hpp"

// The text layouts of instants that the system writes and reads, besides the RFC 3339 writers
// that Instant has itself. All read the wall clock in the zone the instant carries.
namespace tempo {

// 02/01/2006 15:04: how pages show an instant.
std::string FormatDisplay(const Instant& t);
// 2006-01-02T15:04:05, no fraction and no zone: the value of a date-time form field.
std::string FormatFormValue(const Instant& t);
// 2006-01-02 15:04:05.999999999-07:00 with a numeric offset even for UTC: the stored form.
std::string FormatSql(const Instant& t);

// Strict RFC 3339: 2006-01-02T15:04:05[.fraction](Z|+07:00), as JSON bodies carry it.
Parsed ParseRFC3339(std::string_view text);
// A date-time form value, taken as UTC: exactly 16 characters read as 2006-01-02T15:04, any
// other text as 2006-01-02T15:04:05 (a fraction after the seconds is accepted). The hour may
// have one or two digits.
Parsed ParseFormDateTime(std::string_view text);
// A stored instant: a trailing "Z" is dropped, then the first matching form wins:
// "2006-01-02 15:04:05[.f]-07:00", the same with "T", then without offset (UTC), then
// "2006-01-02 15:04" and "2006-01-02T15:04", then the date alone.
Parsed ParseSql(std::string_view text);

}  // namespace tempo
