#pragma once

#include <string>

namespace middlewares {

// What a login request carries, from the form fields or JSON keys "username" and "password".
struct Login {
  std::string Username = "";
  std::string Password = "";
};

}  // namespace middlewares
