#include "src/lib/engine/worker_pool.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

namespace {

// The sends of the job that runs on this thread inside a group; null outside one.
thread_local std::vector<WorkerPool::Delivery>* groupSends = nullptr;

// A hook that throws counts as one that failed.
bool Ask(const std::function<bool()>& hook) {
  try {
    return hook();
  } catch (...) {
    return false;
  }
}

}  // namespace

WorkerPool::WorkerPool(std::size_t workers, std::size_t queueDepth, JobGroupHooks groups)
    : capacity_(queueDepth), groups_(std::move(groups)) {
  workers = std::max<std::size_t>(1, workers);
  threads_.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mu_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  ready_.notify_all();
  // Dropped outside the lock: a job's captures may take locks of their own when destroyed.
  dropped.clear();
  for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::TrySubmit(std::function<void()> job) {
  {
    std::lock_guard lock(mu_);
    // An idle worker takes the job at once; otherwise it waits its turn in the queue.
    if (stopping_ || queue_.size() >= capacity_ + idle_) return false;
    queue_.push_back(std::move(job));
  }
  ready_.notify_one();
  return true;
}

void WorkerPool::Deliver(Delivery send) {
  if (groupSends != nullptr) return groupSends->push_back(std::move(send));
  send(true);
}

void WorkerPool::Work() {
  const bool grouping = groups_.Enabled();
  for (;;) {
    std::function<void()> job;
    bool followed = false;
    {
      std::unique_lock lock(mu_);
      ++idle_;
      ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      --idle_;
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      followed = grouping && !queue_.empty();
    }
    // Alone, a job answers as soon as it is done: a group only pays when others wait.
    if (followed) {
      RunGroup(std::move(job));
    } else {
      Run(job);
    }
  }
}

bool WorkerPool::TakeQueued(std::function<void()>& job) {
  std::lock_guard lock(mu_);
  if (stopping_ || queue_.empty()) return false;
  job = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

void WorkerPool::RunGroup(std::function<void()> first) {
  if (!Ask(groups_.open)) return Run(first);
  const auto until = std::chrono::steady_clock::now() + groups_.window;
  std::vector<Held> held;
  std::function<void()> job = std::move(first);
  do {
    Held& mine = held.emplace_back();
    groupSends = &mine.sends;
    Run(job);
    groupSends = nullptr;
    mine.changed = Ask(groups_.jobChanged);
  } while (held.size() < groups_.maxJobs && std::chrono::steady_clock::now() < until &&
           TakeQueued(job));
  // Nothing is sent before the close has said whether the group's changes are kept.
  const bool kept = Ask(groups_.close);
  for (Held& one : held) {
    for (Delivery& send : one.sends) send(kept || !one.changed);
  }
}

void WorkerPool::Run(const std::function<void()>& job) {
  // A job answers its own failures; one that still throws must not take the worker with it.
  try {
    job();
  } catch (...) {
  }
}

}  // namespace engine
