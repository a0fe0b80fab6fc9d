/*
 * Reads and writes the instant texts that the system exchanges. Each accepted text form is a Form,
 * and a Reader walks one text through one Form a field at a time. It keeps only its position and
 * the element where it stopped, and Run builds the error message from them only on demand.
 * ParseSql tries the stored forms in order with Read and stops at the first success. The writers
 * take their fields from Instant::Local, so they show the wall clock of the carried zone.
 */
#include "base/tempo/layouts.hpp"

#include <array>
#include <cstdio>

namespace tempo {
namespace {

enum class Zone { None, ZOrOffset, Offset };

// One accepted text form. `timeParts` is 0 for a date alone, 2 for hours:minutes, 3 with seconds;
// a fraction is accepted after seconds.
struct Form {
  // Used only in error messages; the fields after it drive the reading.
  const char* layout;
  char sep;
  int timeParts;
  bool twoDigitHour;
  Zone zone;
};

// 2000 is a leap year; 1900 is not.
bool isLeap(std::int64_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysIn(int month, std::int64_t year) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

class Reader {
 public:
  Reader(std::string_view text, const Form& form) : s_(text), form_(form) {}

  // Position and failure notes are never reset, so each text needs a fresh Reader.
  Parsed Run() {
    Parsed p;
    if (!Read(p.Value)) p.Error = why();
    return p;
  }

  // Whether the text reads as the form, into out. A failure only notes where it stopped: the
  // message is written by why(), so trying form after form costs no text.
  bool Read(Instant& out) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offset = 0;
    std::int64_t nanos = 0;
    // Values are range-checked only after the whole text has been read.
    if (!num(4, 4, year, "2006") || !lit('-', "-") || !num(2, 2, month, "01") || !lit('-', "-") ||
        !num(2, 2, day, "02")) {
      return false;
    }
    if (form_.timeParts > 0) {
      if (!lit(form_.sep, form_.sep == 'T' ? "T" : " ") ||
          !num(form_.twoDigitHour ? 2 : 1, 2, hour, "15") || !lit(':', ":") ||
          !num(2, 2, minute, "04")) {
        return false;
      }
      if (form_.timeParts == 3 && (!lit(':', ":") || !num(2, 2, second, "05"))) return false;
      if (form_.timeParts == 3 && !fraction(nanos)) return false;
    }
    if (!zone(offset)) return false;
    // Leftover text is reported before any range check, so "2024-13-01x" reports the "x" rather
    // than the month.
    if (i_ != s_.size()) return outOf("");
    if (month < 1 || month > 12) return outOf("month out of range");
    // February 2024 has 29 days, so 2024-02-30 fails here.
    if (day < 1 || day > daysIn(month, year)) return outOf("day out of range");
    if (hour > 23) return outOf("hour out of range");
    if (minute > 59) return outOf("minute out of range");
    if (second > 59) return outOf("second out of range");
    // out is written only on success, so a failed attempt leaves the caller's value unchanged.
    out = Instant::FromCivil(year, month, day, hour, minute, second, nanos, offset);
    return true;
  }

 private:
  bool num(int minDigits, int maxDigits, int& out, const char* elem) {
    int n = 0;
    out = 0;
    // Greedy up to maxDigits; with a one-digit minimum, the hour of "2024-01-02T9:05" reads as 9
    // and stops at the colon.
    while (n < maxDigits && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
      out = out * 10 + (s_[i_++] - '0');
      ++n;
    }
    if (n < minDigits) elem_ = elem;
    return n >= minDigits;
  }
  bool lit(char c, const char* elem) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    elem_ = elem;
    return false;
  }
  bool fraction(std::int64_t& nanos) {
    if (i_ >= s_.size() || s_[i_] != '.') return true;
    ++i_;
    int digits = 0;
    std::int64_t scaled = 0;
    // Digits after the ninth are consumed but dropped, which truncates the fraction to
    // nanoseconds.
    for (; i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; ++i_, ++digits) {
      if (digits < 9) scaled = scaled * 10 + (s_[i_] - '0');
    }
    if (digits == 0) {
      elem_ = ".000";
      return false;
    }
    // ".25" reads 25 and is scaled to 250,000,000.
    for (int d = digits; d < 9; ++d) scaled *= 10;
    nanos = scaled;
    return true;
  }
  bool zone(int& offset) {
    if (form_.zone == Zone::None) return true;
    if (form_.zone == Zone::ZOrOffset && i_ < s_.size() && s_[i_] == 'Z') {
      ++i_;
      return true;
    }
    const char* elem = form_.zone == Zone::ZOrOffset ? "Z07:00" : "-07:00";
    if (i_ >= s_.size() || (s_[i_] != '+' && s_[i_] != '-')) {
      elem_ = elem;
      return false;
    }
    const int sign = s_[i_++] == '-' ? -1 : 1;
    int hh = 0, mm = 0;
    if (!num(2, 2, hh, elem) || !lit(':', elem) || !num(2, 2, mm, elem)) return false;
    if (hh > 23 || mm > 59) {
      elem_ = elem;
      return false;
    }
    offset = sign * (hh * 3600 + mm * 60);
    return true;
  }
  // A text read whole whose values do not hold ("" when text is left over).
  bool outOf(const char* range) {
    range_ = range;
    return false;
  }
  // When range_ is unset, a field failed to read, and the message shows the rest of the text with
  // the expected element; an empty range_ means leftover text; otherwise range_ is the message.
  std::string why() const {
    const std::string head = "parsing time \"" + std::string(s_) + "\"";
    if (range_ == nullptr) {
      return head + " as \"" + form_.layout + "\": cannot parse \"" + std::string(s_.substr(i_)) +
             "\" as \"" + elem_ + "\"";
    }
    if (*range_ == '\0') return head + ": extra text: \"" + std::string(s_.substr(i_)) + "\"";
    return head + ": " + range_;
  }

  std::string_view s_;
  const Form& form_;
  std::size_t i_ = 0;
  const char* elem_ = "";
  const char* range_ = nullptr;
};

constexpr Form kRFC3339{"2006-01-02T15:04:05Z07:00", 'T', 3, true, Zone::ZOrOffset};
constexpr Form kFormMinutes{"2006-01-02T15:04", 'T', 2, false, Zone::None};
constexpr Form kFormSeconds{"2006-01-02T15:04:05", 'T', 3, false, Zone::None};
// The first match wins. Because the fraction is optional, the forms with and without ".999999999"
// accept the same texts.
constexpr std::array<Form, 9> kSqlForms{{
    {"2006-01-02 15:04:05.999999999-07:00", ' ', 3, false, Zone::Offset},
    {"2006-01-02T15:04:05.999999999-07:00", 'T', 3, false, Zone::Offset},
    {"2006-01-02 15:04:05.999999999", ' ', 3, false, Zone::None},
    {"2006-01-02T15:04:05.999999999", 'T', 3, false, Zone::None},
    {"2006-01-02 15:04:05", ' ', 3, false, Zone::None},
    {"2006-01-02T15:04:05", 'T', 3, false, Zone::None},
    {"2006-01-02 15:04", ' ', 2, false, Zone::None},
    {"2006-01-02T15:04", 'T', 2, false, Zone::None},
    {"2006-01-02", ' ', 0, false, Zone::None},
}};

}  // namespace

std::string FormatDisplay(const Instant& t) {
  const Civil c = t.Local();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04lld %02d:%02d", c.Day, c.Month,
                static_cast<long long>(c.Year), c.Hour, c.Minute);
  return buf;
}

std::string FormatFormValue(const Instant& t) {
  const Civil c = t.Local();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(c.Year),
                c.Month, c.Day, c.Hour, c.Minute, c.Second);
  return buf;
}

std::string FormatSql(const Instant& t) {
  std::string s = t.FormatRFC3339Nano();
  // "2025-03-01T10:20:30.5Z" becomes "2025-03-01 10:20:30.5+00:00".
  s[s.find('T')] = ' ';
  if (s.back() == 'Z') s.replace(s.size() - 1, 1, "+00:00");
  return s;
}

Parsed ParseRFC3339(std::string_view text) {
  return Reader(text, kRFC3339).Run();
}

Parsed ParseFormDateTime(std::string_view text) {
  // Zone None leaves the offset at 0, which is how the value is taken as UTC.
  return Reader(text, text.size() == 16 ? kFormMinutes : kFormSeconds).Run();
}

Parsed ParseSql(std::string_view text) {
  // With the "Z" removed, the text matches a form without an offset and is read as UTC.
  if (!text.empty() && text.back() == 'Z') text.remove_suffix(1);
  Parsed p;
  for (const Form& f : kSqlForms) {
    if (Reader(text, f).Read(p.Value)) return p;
  }
  return Parsed{{}, "parsing time \"" + std::string(text) + "\": no stored time form matches"};
}

}  // namespace tempo
