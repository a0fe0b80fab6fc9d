#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "src/lib/engine/job_group_hooks.hpp"

namespace engine {

// A fixed number of threads taking jobs in arrival order from one bounded queue. Jobs may block
// (database, files): they hold a worker, never an event loop. When every worker is busy and the
// queue is full, a new job is refused at once instead of waiting without end.
//
// With group hooks, a worker that takes a job while more wait behind it runs it and those that
// follow (within the hooks' bounds) as one group; a job that finds none waiting runs alone, as
// without hooks.
class WorkerPool {
 public:
  // What a job sends out (its answer); kept: false when the job's changes were lost with its
  // group, so that it must not be reported as done.
  using Delivery = std::function<void(bool kept)>;

  WorkerPool(std::size_t workers, std::size_t queueDepth, JobGroupHooks groups = {});
  // Drops the jobs still queued and waits for the running ones to end.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False when the job was refused: every worker busy and the queue full, or the pool stopping.
  bool TrySubmit(std::function<void()> job);

  // From a job: sends at once (kept) when the job runs alone or outside any pool, otherwise
  // once its group has ended.
  static void Deliver(Delivery send);

 private:
  // What a job of a group sent, held until the group ends.
  struct Held {
    std::vector<Delivery> sends;
    bool changed = false;
  };

  void Work();
  // Takes the next queued job, if any; without waiting.
  bool TakeQueued(std::function<void()>& job);
  void RunGroup(std::function<void()> first);
  static void Run(const std::function<void()>& job);

  std::size_t capacity_;
  JobGroupHooks groups_;
  std::mutex mu_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
