#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/engine/context.hpp"
#include "src/lib/message/message.hpp"

// The messages that outlive a redirect: kept in the request's cookie session as flashes and
// shown, once, by the next page. The request must have passed through the session middleware.
namespace flash {

using Messages = std::vector<std::shared_ptr<message::Message>>;

// The flash form of a message: kind "|" title.
std::string Encode(const message::Message& message);
// A flash back as a message; what follows a second "|" is not part of the title.
std::shared_ptr<message::Message> Decode(std::string_view flash);

// The pending flashes, in the order kept, removed from the session, which is saved (a failed
// save raises).
Messages Take(engine::Context& c);
// Keeps the messages for the next page and saves the session (a failed save raises).
void Keep(engine::Context& c, const Messages& messages);
// Takes the pending flashes without showing them (they belonged to a failed request).
void Drop(engine::Context& c);

}  // namespace flash
