#pragma once

namespace dbapi {

// While one is alive, every database on its thread refuses at once what would take the
// writing connection (a write, a transaction, a prepared statement): the thread runs a request
// that is served beside the writes on the promise that it only reads, and a write there would
// wait for the writing connection behind them, or write where none was expected.
class ReadsOnly {
 public:
  ReadsOnly() : outer_(active_) { active_ = true; }
  ~ReadsOnly() { active_ = outer_; }
  ReadsOnly(const ReadsOnly&) = delete;
  ReadsOnly& operator=(const ReadsOnly&) = delete;

  static bool Active() { return active_; }

 private:
  bool outer_;
  // Per thread, as the request it guards runs on one thread from start to end.
  static thread_local bool active_;
};

}  // namespace dbapi
