#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "src/lib/table/descriptor.hpp"

// The texts the actions derive from a kind's words.
namespace mae_kit {

// "create_garden_task": the operation's name, as events record it.
template <table::Descriptor E>
std::string OperationName(std::string_view verb) {
  return std::string(verb) + "_" + std::string(E::kWords.Snake);
}

// "Garden Task": the kind's words with capitals, as update messages show it.
template <table::Descriptor E>
std::string TitleWords() {
  std::string out(E::kWords.Human);
  bool start = true;
  for (char& ch : out) {
    if (start) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    start = ch == ' ';
  }
  return out;
}

}  // namespace mae_kit
