#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "src/lib/engine/job_group_hooks.hpp"

namespace engine {

// Connection handling of the socket server. Connections wait for bytes without holding a
// thread. A few event loops (one per core) read and write the sockets and never run a handler:
// handlers may block (database, files), so they run on workers. Requests that only read (GET,
// HEAD, OPTIONS, and any request to one of readOnlyPaths) go to the read workers, as many as
// the database has reading connections; every other request goes to the write workers, in
// arrival order, so requests that wait for the one writing connection wait in a queue and hold
// one thread, not one each, and never hold up the reads. A request that finds its workers busy and
// their queue full is answered 503.
struct ServerOptions {
  // Event loops; 0: one per core the process may run on.
  std::size_t loops = 0;
  // 0: one per core the process may run on, at least two. A read is CPU work on the database's
  // cached pages: more workers than cores only take turns on them, which stretches every read
  // and with it the slowest answers.
  std::size_t readWorkers = 0;
  std::size_t writeWorkers = 1;
  // Requests that may wait for a worker, per kind of worker.
  std::size_t queueDepth = 1024;
  // Lets the write workers run requests that wait together as one group (one commit for all);
  // a request's answer then goes out once the group has ended, and one whose write was lost with
  // its group is answered 503. Unset: each request runs alone.
  JobGroupHooks writeGroups;
  // The Retry-After of a 503 answer.
  int retryAfterSeconds = 1;
  // Paths whose GET and HEAD requests the loop answers itself, without the hand-off to a
  // worker: only for handlers (middleware included) that never wait on anything (a health
  // check), since the loop's other connections wait for them.
  std::vector<std::string> loopPaths;
  // Paths (as sent, without the query) whose requests of any method go to the read workers:
  // only for handlers that never write (a search sent as a POST), since a write from a read
  // worker would wait for the writing connection beside the write workers.
  std::vector<std::string> readOnlyPaths;
  // Each static mount keeps copies of its files of up to staticCacheFileBytes, in all up to
  // staticCacheBytes (0: none), and a loop answers a file whose copy was checked against the
  // disk within staticCacheTrustMs; an older copy is checked again on a worker.
  std::size_t staticCacheBytes = std::size_t{4} << 20;
  std::size_t staticCacheFileBytes = std::size_t{256} << 10;
  int staticCacheTrustMs = 1000;
  // glibc's malloc arenas for the whole process (M_ARENA_MAX), set when the server is made,
  // before its threads start; 0: one per loop and worker. Fewer, and threads that serve at the
  // same time wait for one another's arena lock (a worker's page is freed by its loop); left to
  // glibc, every thread may get one (up to 8 per core), each keeping what its thread freed.
  std::size_t mallocArenas = 0;
  // How often the heap is looked at to be given back to the system after a burst of requests
  // (0: never); under steady traffic it is given back every trimBusyPeriods looks.
  int trimPeriodMs = 2000;
  int trimBusyPeriods = 15;
  // Request line and header fields together, and the number of header lines.
  std::size_t maxHeadBytes = std::size_t{16} << 10;
  std::size_t maxHeaderLines = 100;
  // Decoded body size: any body, and a multipart/form-data body (uploads).
  std::size_t maxBodyBytes = std::size_t{1} << 20;
  std::size_t maxMultipartBytes = std::size_t{32} << 20;
  // The whole header block must arrive within this time, once its first byte has come.
  int headerSeconds = 10;
  // Each read of a body must bring bytes within this time.
  int bodyReadSeconds = 10;
  // A keep-alive connection may wait this long for its next request.
  int keepAliveTimeoutSeconds = 60;
  std::size_t maxConnections = 10'000;
};

// Socket options of every listening socket: SO_REUSEADDR (never SO_REUSEPORT, so a second
// process cannot bind a port that is in use) and TCP_NODELAY, which accepted sockets inherit.
void ApplySocketOptions(int socket);

}  // namespace engine
