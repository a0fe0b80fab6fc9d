#pragma once

#include <exception>
#include <string>
#include <utility>

namespace jsoner {

// Why a JSON text could not be read into a value, with the path of record fields where it
// happened (outermost first).
class DecodeError : public std::exception {
 public:
  explicit DecodeError(std::string reason) : reason_(std::move(reason)) { build(); }

  // Called by each enclosing record on the way out.
  void PrefixField(const std::string& key) {
    path_ = path_.empty() ? key : key + "." + path_;
    build();
  }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  void build() { text_ = path_.empty() ? reason_ : reason_ + " (field \"" + path_ + "\")"; }
  std::string reason_;
  std::string path_;
  std::string text_;
};

}  // namespace jsoner
