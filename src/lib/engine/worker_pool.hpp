#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed number of threads taking jobs in arrival order from one bounded queue. Jobs may block
// (database, files): they hold a worker, never an event loop. When every worker is busy and the
// queue is full, a new job is refused at once instead of waiting without end.
class WorkerPool {
 public:
  WorkerPool(std::size_t workers, std::size_t queueDepth);
  // Drops the jobs still queued and waits for the running ones to end.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False when the job was refused: every worker busy and the queue full, or the pool stopping.
  bool TrySubmit(std::function<void()> job);

 private:
  void Work();

  std::size_t capacity_;
  std::mutex mu_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
