#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/fault/raised.hpp"
#include "src/app/app.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/error/trace.hpp"

namespace {

// A failure that reaches the entry point: banner, the failure's text when it is an error
// value, then the stack of the throw that raised it.
int recovered(const std::optional<std::string>& text) {
  std::string report = "\n------\n[E] Recovered in main\n\n";
  if (text) report += *text + "\n";
  report += erro::StackReport(erro::LastThrowStack()) + "\n";
  std::cout << std::flush;
  std::cerr << report << std::flush;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const char* env = std::getenv("ENV");
    app::App application;
    application.Build(ctx::Background(), env == nullptr ? "" : env);
    application.Run(ctx::Background(), std::vector<std::string>(argv, argv + argc));
    return 0;
  } catch (const fault::Raised& raised) {
    return recovered(raised.IsError() ? std::optional<std::string>(raised.Text()) : std::nullopt);
  } catch (const std::exception& failure) {
    return recovered(std::string(failure.what()));
  } catch (...) {
    return recovered(std::nullopt);
  }
}
