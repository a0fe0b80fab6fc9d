/*
 * Answers a poll on a stored operation with JSON of its completion, success, redirect and start
 * and end times, all copied under the operation's lock. A message with a non-empty kind is saved
 * into the session as a flash by the first poll that finds it not yet sent.
 */
#include "src/app/routing/misc_routes/follow_op_misc_route.hpp"

#include <mutex>
#include <string>
#include <tuple>

#include "base/tempo/instant.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace misc_routes {

namespace {

// The answer of a poll, keys in alphabetical order.
struct OpStatus {
  bool Completed = false;
  tempo::Instant EndedAt;
  std::string Redirect;
  tempo::Instant StartedAt;
  bool Success = false;

  template <typename Self>
  static constexpr auto TavoroFields() {
    // These keys are the JSON names the poll script reads, such as "completed" and "redirect".
    return std::tuple{reflect::Field{"completed", &Self::Completed},
                      reflect::Field{"ended_at", &Self::EndedAt},
                      reflect::Field{"redirect", &Self::Redirect},
                      reflect::Field{"started_at", &Self::StartedAt},
                      reflect::Field{"success", &Self::Success}};
  }
};

}  // namespace

void FollowOpMiscRoute::Act(engine::Context& c) const {
  // The id is looked up as given, without the character check that the page route applies.
  const auto operation = OpStore->GetOp(c.Query("id"));
  if (!operation) {
    c.JSON(404, R"({"message":"operation not found"})");
    return;
  }
  OpStatus status;
  {
    // Two polls at once hand the message over once: the test and the flag share the lock.
    std::lock_guard lock(operation->mu);
    // An empty Kind means there is no message; Messaged stays true afterwards, so later polls skip
    // it.
    if (!operation->Messaged && !operation->Message.Kind.empty()) {
      AppRoute->SaveMessagesIntoSession(
          c, {std::make_shared<message::Message>(operation->Message)});
      operation->Messaged = true;
    }
    // Aggregate initialisation follows member order, so the values must stay in the order
    // Completed, EndedAt, Redirect, StartedAt, Success.
    status = OpStatus{operation->Completed, operation->EndedAt, operation->Redirect,
                      operation->StartedAt, operation->Success};
  }
  c.JSON(200, jsoner::Encode(status));
}

}  // namespace misc_routes
