#include "src/lib/engine/worker_pool.hpp"

#include <algorithm>
#include <utility>

namespace engine {

WorkerPool::WorkerPool(std::size_t workers, std::size_t queueDepth) : capacity_(queueDepth) {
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

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mu_);
      ++idle_;
      ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      --idle_;
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    // A job answers its own failures; one that still throws must not take the worker with it.
    try {
      job();
    } catch (...) {
    }
  }
}

}  // namespace engine
