/*
 * Converts between the internal count of seconds since year 1 and Unix time, calendar fields and
 * RFC 3339 text. Every constructor ends in FromUnix, which keeps nanos_ in 0..999,999,999, so that
 * comparisons and arithmetic can treat secs_ and nanos_ as one number. Local shifts by the carried
 * offset and splits days with CivilFromDays, and the formatters read its fields. floorDiv rounds
 * toward negative infinity throughout, so instants before 1970 split the same way as later ones.
 */
#include "base/tempo/instant.hpp"

#include <cstdio>
#include <limits>

namespace tempo {
namespace {

// Rounds down, not toward zero: floorDiv(-7, 2) divides to -3, then the nonzero remainder and the
// differing signs lower it to -4.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// An offset of 19800 seconds gives "+05:30" and -25200 gives "-07:00"; seconds under a whole
// minute are not shown.
std::string zoneText(std::int32_t offset) {
  if (offset == 0) return "Z";
  const std::int32_t a = offset < 0 ? -offset : offset;
  const std::int32_t h = a / 3600 % 100, m = (a / 60) % 60;
  return {offset < 0 ? '-' : '+',          static_cast<char>('0' + h / 10),
          static_cast<char>('0' + h % 10), ':',
          static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
}

void appendDigits(std::string& out, std::int64_t value, int width) {
  char digits[4];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(digits, static_cast<std::size_t>(width));
}

std::string dateTimeText(const Civil& c) {
  // Years outside 0..9999 do not fit four fixed digits, so printf writes them, widening the year
  // and putting a sign in front of negative ones.
  if (c.Year < 0 || c.Year > 9999) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d",
                  static_cast<long long>(c.Year), c.Month, c.Day, c.Hour, c.Minute, c.Second);
    return buf;
  }
  // Written digit by digit: a token refresh formats its expiry on every request.
  std::string out;
  out.reserve(25);
  appendDigits(out, c.Year, 4);
  out += '-';
  appendDigits(out, c.Month, 2);
  out += '-';
  appendDigits(out, c.Day, 2);
  out += 'T';
  appendDigits(out, c.Hour, 2);
  out += ':';
  appendDigits(out, c.Minute, 2);
  out += ':';
  appendDigits(out, c.Second, 2);
  return out;
}

}  // namespace

std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day is the last day of the shifted year and January
  // and February belong to the year before.
  y -= m <= 2;
  const std::int64_t era = floorDiv(y, 400);
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the shifted year: March 1 gives (0+2)/5 = 0, and January 1 gives (153*10+2)/5 = 306.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Each 400-year era has 146097 days; the constant makes 1970-01-01 come out as day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March: 0..9 are March to December, and 10 and 11 are January and
  // February of the following calendar year.
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

Instant Instant::FromUnix(std::int64_t seconds, std::int32_t nanos, std::int32_t offset) {
  Instant t;
  // Folds nanos into 0..999,999,999 and moves the overflow into seconds: nanos -1 becomes
  // 999,999,999 with one second less.
  std::int64_t carry = floorDiv(nanos, 1'000'000'000);
  t.secs_ = seconds + carry + kUnixToInternal;
  t.nanos_ = static_cast<std::int32_t>(nanos - carry * 1'000'000'000);
  t.offset_ = offset;
  return t;
}

Instant Instant::FromUnixNano(std::int64_t nanos, std::int32_t offset) {
  return FromUnix(floorDiv(nanos, 1'000'000'000),
                  static_cast<std::int32_t>(nanos - floorDiv(nanos, 1'000'000'000) * 1'000'000'000),
                  offset);
}

Instant Instant::FromCivil(std::int64_t year, int month, int day, int hour, int minute, int second,
                           std::int64_t nanos, std::int32_t offset) {
  // Month 13 gives m0 = 12, so one year is added and m0 becomes 0 (January); month 0 gives the
  // December before. Day and time overflow simply adds into the seconds.
  std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  year += floorDiv(m0, 12);
  m0 -= floorDiv(m0, 12) * 12;
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(m0 + 1), 1) + (day - 1);
  std::int64_t secs = days * 86400 + static_cast<std::int64_t>(hour) * 3600 +
                      static_cast<std::int64_t>(minute) * 60 + second;
  secs += floorDiv(nanos, 1'000'000'000);
  const auto ns = static_cast<std::int32_t>(nanos - floorDiv(nanos, 1'000'000'000) * 1'000'000'000);
  // The fields are the wall clock of the zone, so subtracting the offset gives UTC seconds.
  return FromUnix(secs - offset, ns, offset);
}

std::int64_t Instant::UnixNano() const {
  return Unix() * 1'000'000'000 + nanos_;
}

Instant Instant::In(std::int32_t offset) const {
  Instant r = *this;
  r.offset_ = offset;
  return r;
}

Instant Instant::AddNanos(std::int64_t nanos) const {
  Instant r = *this;
  // A negative remainder makes total negative, and floorDiv then borrows a second for it.
  std::int64_t total = static_cast<std::int64_t>(nanos_) + nanos % 1'000'000'000;
  r.secs_ += nanos / 1'000'000'000 + floorDiv(total, 1'000'000'000);
  r.nanos_ = static_cast<std::int32_t>(total - floorDiv(total, 1'000'000'000) * 1'000'000'000);
  return r;
}

std::int64_t Instant::Sub(const Instant& other) const {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const std::int64_t ds = secs_ - other.secs_;
  const std::int64_t dn = static_cast<std::int64_t>(nanos_) - other.nanos_;
  // With ds at most kMax/10^9 - 1 and |dn| under 10^9, the product plus dn cannot overflow; beyond
  // that the result saturates.
  if (ds > kMax / 1'000'000'000 - 1) return kMax;
  if (ds < kMin / 1'000'000'000 + 1) return kMin;
  return ds * 1'000'000'000 + dn;
}

Civil Instant::Local() const {
  const std::int64_t unixLocal = Unix() + offset_;
  // Flooring keeps the seconds of the day in 0..86399 before 1970: one second before the epoch
  // reads as 23:59:59 on 1969-12-31.
  const std::int64_t days = floorDiv(unixLocal, 86400);
  const std::int64_t rem = unixLocal - days * 86400;
  Civil c;
  unsigned m = 0, d = 0;
  CivilFromDays(days, c.Year, m, d);
  c.Month = static_cast<int>(m);
  c.Day = static_cast<int>(d);
  c.Hour = static_cast<int>(rem / 3600);
  c.Minute = static_cast<int>((rem / 60) % 60);
  c.Second = static_cast<int>(rem % 60);
  c.Nanosecond = nanos_;
  c.Weekday = static_cast<int>(floorDiv(days + 4, 7) * -7 + days + 4);  // 1970-01-01 was Thursday
  c.YearDay = static_cast<int>(days - DaysFromCivil(c.Year, 1, 1) + 1);
  return c;
}

std::string Instant::FormatRFC3339() const {
  std::string out = dateTimeText(Local());
  out += zoneText(offset_);
  return out;
}

std::string Instant::FormatRFC3339Nano() const {
  std::string s;
  AppendRFC3339Nano(s);
  return s;
}

void Instant::AppendRFC3339Nano(std::string& out) const {
  const Civil c = Local();
  if (c.Year < 0 || c.Year > 9999) {
    out += dateTimeText(c);
  } else {
    // Hot path of every JSON time: fixed-width digits without a format string.
    char buf[19];
    const auto put = [&](int at, int width, std::int64_t v) {
      for (int k = at + width - 1; k >= at; --k, v /= 10) buf[k] = static_cast<char>('0' + v % 10);
    };
    put(0, 4, c.Year);
    buf[4] = '-';
    put(5, 2, c.Month);
    buf[7] = '-';
    put(8, 2, c.Day);
    buf[10] = 'T';
    put(11, 2, c.Hour);
    buf[13] = ':';
    put(14, 2, c.Minute);
    buf[16] = ':';
    put(17, 2, c.Second);
    out.append(buf, sizeof buf);
  }
  if (nanos_ != 0) {
    char frac[10];
    frac[0] = '.';
    std::int32_t v = nanos_;
    for (int k = 9; k >= 1; --k, v /= 10) frac[k] = static_cast<char>('0' + v % 10);
    // The trim always stops at a nonzero digit before the dot, because nanos_ is nonzero:
    // 500,000,000 is written as ".5".
    int len = 10;
    while (frac[len - 1] == '0') --len;
    out.append(frac, static_cast<std::size_t>(len));
  }
  out += zoneText(offset_);
}

}  // namespace tempo
