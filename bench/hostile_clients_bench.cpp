// Hostile clients against a real server on a loopback port, in a process of its own: the
// resident memory the attacks leave behind is the measure. Each iteration sends a flood of
// header lines, bodies over their limit (declared, chunked and multipart) and a crowd of
// connections held open and dropped. The goal is that resident memory grows by less than
// 50 MiB over the whole run, however many iterations it takes; a run that misses it, or after
// which /ping no longer answers, ends with an error.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "src/lib/engine/engine.hpp"
#include "tests/src/lib/engine/loopback_client.hpp"

namespace {

using engine::testing::Exchange;
using engine::testing::LoopbackSocket;

constexpr long kGrowthGoalMiB = 50;

// Resident memory of this process, which is also the server's, in MiB.
long ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  }
  return -1;
}

// Sends head, then body bytes made by piece until total bytes went out or the server answers
// or stops reading; then reads the answer to the close.
void Flood(int port, const std::string& head, const std::string& piece, std::size_t total) {
  LoopbackSocket socket(port);
  if (socket.Send(head)) socket.SendUntilAnswered(piece, total);
  benchmark::DoNotOptimize(socket.ReadToClose());
}

struct Attacks {
  std::string lines;
  std::string piece = std::string(64 << 10, 'x');
  std::string chunk;

  Attacks() {
    for (int i = 0; i < 1000; ++i) lines += "X-A: b\r\n";
    std::ostringstream hex;
    hex << std::hex << piece.size();
    chunk = hex.str() + "\r\n" + piece + "\r\n";
  }

  void Run(int port) const {
    Flood(port, "GET /ping HTTP/1.1\r\nHost: a\r\n", lines, 1000 * lines.size());
    Flood(port,
          "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n"
          "Content-Length: 31457280\r\n\r\n",
          piece, 30u << 20);
    Flood(port, "POST /echo HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", chunk,
          3u << 20);
    Flood(port,
          "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
          "Transfer-Encoding: chunked\r\n\r\n",
          chunk, 40u << 20);
    std::vector<std::unique_ptr<LoopbackSocket>> crowd;
    for (int i = 0; i < 150; ++i) {
      crowd.push_back(std::make_unique<LoopbackSocket>(port));
      crowd.back()->Send("GET /ping HTTP/1.1\r\nHost: a\r\n");
    }
  }
};

void BM_HostileClientsLeaveTheServerSmall(benchmark::State& state) {
  engine::ServerOptions options;
  options.headerSeconds = 1;
  options.bodyReadSeconds = 1;
  engine::Engine server(options);
  server.GET("/ping", [](engine::Context& c) { c.JSON(200, R"({"message":"pong"})"); });
  server.POST("/echo", [](engine::Context& c) { c.String(200, std::to_string(c.Body().size())); });
  if (auto err = server.Bind("127.0.0.1", 0)) {
    state.SkipWithError(err->Error().c_str());
    return;
  }
  std::thread serving([&] { benchmark::DoNotOptimize(server.ServeBound()); });
  const int port = server.BoundPort();
  const Attacks attacks;
  // One round first, so that what every server keeps (thread stacks, buffers, pools) counts as
  // the start and only growth beyond it shows.
  attacks.Run(port);
  const long start = ResidentMiB();
  for (auto _ : state) attacks.Run(port);
  const long growth = ResidentMiB() - start;
  const bool answers = Exchange(port, "GET", "/ping").status == 200;
  server.Stop();
  serving.join();
  state.counters["resident_MiB"] = benchmark::Counter(static_cast<double>(start + growth));
  state.counters["growth_MiB"] = benchmark::Counter(static_cast<double>(growth));
  if (!answers) {
    state.SkipWithError("/ping no longer answers after the attacks");
  } else if (growth >= kGrowthGoalMiB) {
    state.SkipWithError(("resident memory grew by " + std::to_string(growth) + " MiB (goal: under " +
                         std::to_string(kGrowthGoalMiB) + ")")
                            .c_str());
  }
}
BENCHMARK(BM_HostileClientsLeaveTheServerSmall)->Iterations(20)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
