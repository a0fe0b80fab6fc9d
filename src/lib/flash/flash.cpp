/*
 * Converts messages to and from their flash text and moves them between the request's session and
 * the page. Take and Keep reach the session through Session::Of, which raises when the request has
 * none, and each of them saves the session.
 */
#include "src/lib/flash/flash.hpp"

#include "src/lib/flash/session.hpp"
#include "src/lib/lib/lib.hpp"

namespace flash {

std::string Encode(const message::Message& message) {
  return message.Kind + "|" + message.Title;
}

std::shared_ptr<message::Message> Decode(std::string_view flash) {
  auto message = std::make_shared<message::Message>();
  const auto cut = flash.find('|');
  message->Kind = std::string(flash.substr(0, cut));
  if (cut != std::string_view::npos) {
    const auto title = flash.substr(cut + 1);
    // The title stops at a second '|': "error|Saved|x" gives kind "error" and title "Saved". With
    // no '|', the whole text is the kind and the title keeps its default.
    message->Title = std::string(title.substr(0, title.find('|')));
  }
  return message;
}

Messages Take(engine::Context& c) {
  auto& session = Session::Of(c);
  const auto flashes = session.Flashes();
  lib::Poe(session.Save());
  Messages messages;
  messages.reserve(flashes.size());
  for (const auto& flash : flashes) messages.push_back(Decode(flash));
  return messages;
}

void Keep(engine::Context& c, const Messages& messages) {
  auto& session = Session::Of(c);
  for (const auto& m : messages) {
    // Null entries are skipped.
    if (m) session.AddFlash(Encode(*m));
  }
  lib::Poe(session.Save());
}

void Drop(engine::Context& c) {
  Take(c);
}

}  // namespace flash
