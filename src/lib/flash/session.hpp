#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/flash/session_data.hpp"
#include "src/lib/flash/session_store.hpp"

namespace flash {

// The cookie session of one request. It is loaded from the request's session cookie on first
// use and written back only by Save, and only when something changed. Used by the one task that
// serves its request.
class Session {
 public:
  Session(std::shared_ptr<const SessionStore> store, engine::Context& c);

  // The session of a request that passed through the session middleware; raises otherwise.
  static Session& Of(engine::Context& c);

  void AddFlash(std::string text);
  // The flashes in the order added, removed from the session; the session counts as changed
  // even when there were none, so the next Save refreshes the cookie.
  std::vector<std::string> Flashes();
  // Writes the session cookie when the session changed since it was loaded or last saved.
  // An encoding failure (above all a too long value) is returned and the session stays changed.
  fault::ErrorPtr Save();

 private:
  void load();

  std::shared_ptr<const SessionStore> store_;
  engine::Context* request_;
  SessionData data_;
  bool loaded_ = false;
  bool changed_ = false;
};

}  // namespace flash
