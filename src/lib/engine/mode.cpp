/*
 * Keeps the process-wide mode in an atomic and the route-print hook behind a mutex, both as
 * function-local statics created on first use. PrintRoute does nothing outside debug mode;
 * otherwise it calls the hook when one is set, or prints a default line.
 */
#include "src/lib/engine/mode.hpp"

#include <atomic>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

std::atomic<Mode>& ModeSetting() {
  static std::atomic<Mode> mode{Mode::Debug};
  return mode;
}

struct RoutePrintSetting {
  std::mutex lock;
  RoutePrintFunc hook;
};

RoutePrintSetting& RoutePrint() {
  static RoutePrintSetting setting;
  return setting;
}

}  // namespace

void SetMode(Mode mode) {
  ModeSetting().store(mode);
}
Mode CurrentMode() {
  return ModeSetting().load();
}

std::string_view ModeName(Mode mode) {
  switch (mode) {
    case Mode::Release:
      return "release";
    case Mode::Test:
      return "test";
    case Mode::Debug:
      // Debug and any value outside the enum fall through to "debug".
      break;
  }
  return "debug";
}

void SetRoutePrintHook(RoutePrintFunc hook) {
  std::lock_guard guard(RoutePrint().lock);
  RoutePrint().hook = std::move(hook);
}

void PrintRoute(std::string_view method, std::string_view path, std::size_t handlerCount) {
  if (CurrentMode() != Mode::Debug) return;
  RoutePrintFunc hook;
  {
    std::lock_guard guard(RoutePrint().lock);
    // The hook is copied under the lock and called after it is released, so a hook that itself
    // calls SetRoutePrintHook does not deadlock.
    hook = RoutePrint().hook;
  }
  if (hook) {
    hook(method, path, handlerCount);
    return;
  }
  std::cout << "[engine-debug] " << method << ' ' << path << " --> " << handlerCount
            << " handlers\n";
}

}  // namespace engine
