#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tempo {

// Calendar fields of an instant as read in some zone.
struct Civil {
  std::int64_t Year = 1;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  std::int32_t Nanosecond = 0;
  int Weekday = 1;  // 0 = Sunday
  int YearDay = 1;  // 1..366
};

// The one time value of the whole system: an instant with nanoseconds and the zone offset it
// carries. The default value is the zero time, 0001-01-01 00:00:00 UTC, which stands for "unset".
class Instant {
 public:
  // Seconds between 0001-01-01 and 1970-01-01.
  static constexpr std::int64_t kUnixToInternal = 62135596800LL;

  constexpr Instant() = default;
  static Instant FromUnix(std::int64_t seconds, std::int32_t nanos = 0, std::int32_t offset = 0);
  static Instant FromUnixNano(std::int64_t nanos, std::int32_t offset = 0);
  // The instant whose wall-clock reading in the zone of the given offset is local; fields out of
  // range are normalised (month 13 is January of the next year, and so on).
  static Instant FromCivil(std::int64_t year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0, std::int64_t nanos = 0, std::int32_t offset = 0);

  bool IsZero() const { return secs_ == 0 && nanos_ == 0; }
  std::int64_t Unix() const { return secs_ - kUnixToInternal; }
  std::int64_t UnixNano() const;
  std::int32_t Nanosecond() const { return nanos_; }
  std::int32_t Offset() const { return offset_; }  // seconds east of UTC

  Instant In(std::int32_t offset) const;
  Instant UTC() const { return In(0); }
  Instant AddNanos(std::int64_t nanos) const;
  Instant AddSeconds(std::int64_t seconds) const { return addSecs(seconds); }
  // Nanoseconds from other to this, saturated to the 64-bit range.
  std::int64_t Sub(const Instant& other) const;

  // Calendar fields in the zone the instant carries.
  Civil Local() const;

  // 2006-01-02T15:04:05.999999999Z07:00, trailing zeros of the fraction dropped.
  std::string FormatRFC3339Nano() const;
  // The same, appended to out.
  void AppendRFC3339Nano(std::string& out) const;
  // 2006-01-02T15:04:05Z07:00.
  std::string FormatRFC3339() const;

  // Instants compare by the moment they name, whatever zone they carry.
  friend bool operator==(const Instant& a, const Instant& b) {
    return a.secs_ == b.secs_ && a.nanos_ == b.nanos_;
  }
  friend std::strong_ordering operator<=>(const Instant& a, const Instant& b) {
    if (auto c = a.secs_ <=> b.secs_; c != 0) return c;
    return a.nanos_ <=> b.nanos_;
  }
  // Same moment and same zone.
  bool Identical(const Instant& o) const { return *this == o && offset_ == o.offset_; }

 private:
  Instant addSecs(std::int64_t s) const {
    Instant r = *this;
    r.secs_ += s;
    return r;
  }
  std::int64_t secs_ = 0;  // since 0001-01-01T00:00:00Z
  std::int32_t nanos_ = 0;
  std::int32_t offset_ = 0;
};

// Days from 1970-01-01 to the given proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d);
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d);

}  // namespace tempo
