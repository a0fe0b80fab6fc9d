/*
 * Holds one request's session data. The data is read lazily from the cookie on first use, and Save
 * writes it back as a cookie only when something changed. Session::Of fetches the instance stored
 * in the request context under the session key.
 */
#include "src/lib/flash/session.hpp"

#include <iostream>
#include <utility>

#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/error/error.hpp"

namespace flash {

Session::Session(std::shared_ptr<const SessionStore> store, engine::Context& c)
    : store_(std::move(store)), request_(&c) {}

Session& Session::Of(engine::Context& c) {
  const auto* session = c.GetAs<std::shared_ptr<Session>>(ctx::kSessionKey);
  if (session == nullptr || !*session) {
    erro::P(erro::N("the request has no session: the session middleware is not installed"));
  }
  return **session;
}

void Session::load() {
  if (loaded_) return;
  // Set before decoding, so a missing or bad cookie is not read again; the data then stays empty.
  loaded_ = true;
  const auto cookie = request_->Cookie(SessionStore::kCookieName);
  if (!cookie) return;
  auto decoded = store_->Decode(*cookie);
  if (decoded.Err) {
    // A bad cookie only costs the visitor its flashes; the value itself is never written out.
    std::cerr << "session: cookie ignored: " << decoded.Err->Error() << "\n";
    return;
  }
  data_ = std::move(decoded.Data);
}

void Session::AddFlash(std::string text) {
  load();
  data_.Flashes.push_back(std::move(text));
  changed_ = true;
}

std::vector<std::string> Session::Flashes() {
  // Marked changed even when there are no flashes, so that Save writes a cookie with the flashes
  // cleared.
  changed_ = true;
  load();
  return std::exchange(data_.Flashes, {});
}

fault::ErrorPtr Session::Save() {
  // Nothing changed, so no cookie is written.
  if (!changed_) return nullptr;
  load();
  auto saved = store_->Encode(data_);
  if (saved.Err) return erro::W("Cannot save the session", saved.Err);
  request_->SetCookie(saved.Cookie);
  // Reset only after a successful encode, so a failed save leaves the changes pending for another
  // Save.
  changed_ = false;
  return nullptr;
}

}  // namespace flash
