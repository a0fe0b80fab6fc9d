#pragma once

#include <string>

namespace sections::home::testing {

// One count card of the home page as it renders.
inline std::string CardMarkup(const std::string& name, const std::string& url,
                              const std::string& count) {
  return "<a class='bg-scale-0 rounded-lg shadow flex flex-col cursor-pointer' href='" + url +
         "'><div class='my-5 mx-6  flex flex-row space-x-4 items-center'><div class='flex "
         "flex-row items-baseline space-x-2'><div class='text-xl'>" +
         name + "</div><div class='text-scale-6 text font-medium'>" + count +
         "</div></div></div></a>";
}

}  // namespace sections::home::testing
