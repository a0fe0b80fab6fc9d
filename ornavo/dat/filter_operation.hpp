/*
 * One operation a dat::Filter offers, with the widget that takes its value.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>


namespace dat {

struct FilterOperation {
  std::string Name;
  std::string Text;
  std::string Widget;
};

}  // namespace dat
