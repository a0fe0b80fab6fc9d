#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace engine {

// Lets jobs that waited together in a worker pool share one unit of work that ends once for all
// of them (for the write workers: one commit of the database, so one sync of its log keeps a
// whole group of requests). The pool holds the answers of a group's jobs until the group has
// ended and hands each job whether its changes were kept. Unset hooks: every job runs alone.
struct JobGroupHooks {
  // Before a group's first job, on the worker that runs it; false when no group could be
  // opened: its jobs then run alone.
  std::function<bool()> open;
  // After each job of an open group: whether the job left changes that only the close keeps.
  std::function<bool()> jobChanged;
  // Ends the group: true when every change of its jobs is kept.
  std::function<bool()> close;
  // A group takes at most maxJobs, and no job once window has passed since it opened.
  std::size_t maxJobs = 32;
  std::chrono::milliseconds window{8};

  bool Enabled() const { return open && jobChanged && close && maxJobs > 1; }
};

}  // namespace engine
