/*
 * Keeps a bounded list of per-request development records, with the newest last, and posts them
 * and node-opening requests as JSON to the development tool; it also runs the local debug server.
 * All shared state lives in the Store behind Data.State, so the copies of the service made for the
 * server task and its handler share it. Its Lock is taken for each read or write of that state and
 * is released before posting or serving. RunDebugWsServer picks a port (DEBUG_PORT, else the first
 * free one in the range), binds and serves. StopDebugServer marks the server stopped, stops it,
 * joins its task and drops the server.
 */
#include "src/lib/dev_tool/dev_tool.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "base/fault/raised.hpp"
#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/dev_tool/json_poster.hpp"
#include "src/lib/engine/recovery.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/time/time_ipl.hpp"

namespace dev_tool {

namespace {

// The tool runs on this machine: a refused or silent port must not hold a request for long.
constexpr int kConnectSeconds = 1;
constexpr int kReadSeconds = 5;

// The node-opening request, members in this order.
struct OpenRequest {
  std::string ProjectId;
  std::string Path;

  template <typename Self>
  static constexpr auto TavoroFields() {
    using reflect::Field;
    return std::tuple{Field{"project_id", &Self::ProjectId}, Field{"path", &Self::Path}};
  }
};

// The base address comes from GetDevToolUrl, so DEVT_URL applies here; PostJson reports only
// transport failures, and each caller judges the status itself.
PostAnswer post(const DevTool& tool, const std::string& target, const std::string& payload) {
  return PostJson(tool.GetDevToolUrl(""), target, payload, std::chrono::seconds(kConnectSeconds),
                  std::chrono::seconds(kReadSeconds));
}

// A decimal integer with an optional sign, nothing around it.
std::optional<int> parseInt(const std::string& text) {
  // "+42" gives 42 and "-7" gives -7, since from_chars reads the minus itself; "", "+", " 42",
  // "42x" and out-of-range text such as "9999999999" give nothing.
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

// The development tool's answer to a report; only a well-formed answer is asked of it.
struct ReportAnswer {
  std::string Id;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"id", &Self::Id}};
  }
};

// The project file; its other keys are the tool's own.
struct ProjectFile {
  std::string SyncId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"sync_id", &Self::SyncId}};
  }
};

}  // namespace

std::pair<RecordPtr, bool> DevTool::FindCurrentRecord(const ctx::Context& c) const {
  // An absent uid comes back empty and means the request has no id, so no record is made or
  // touched.
  const std::string uid = contexter::Contexter::MayGetText(c, ctx::kUidKey);
  if (uid.empty()) return {nullptr, false};
  return {GetRecordByUid(c, uid), true};
}

RecordPtr DevTool::GetCurrentRecord(const ctx::Context& c) const {
  // Unlike FindCurrentRecord, an absent uid falls through to the shared record of the empty uid.
  return GetRecordByUid(c, contexter::Contexter::MayGetText(c, ctx::kUidKey));
}

RecordPtr DevTool::GetRecordByUid(const ctx::Context& c, const std::string& uid) const {
  Store& store = *Data.State;
  std::lock_guard lock(store.Lock);
  // The latest records are the ones a request asks for again.
  for (auto it = store.Records.rbegin(); it != store.Records.rend(); ++it) {
    const RecordPtr& record = *it;
    if (record->Uid != uid) continue;
    // The logs are read from the logger while Lock is held, which keeps the Store's lock order
    // (this lock, then the logger's); only a found record is refreshed, and a new one starts with
    // no logs.
    record->Logs = Logger->LogsOf(Logger->GetProfileByUid(c, uid));
    return record;
  }
  auto record = std::make_shared<Record>();
  record->Uid = uid;
  store.Records.push_back(record);
  // Each push past kMaxRecords drops the oldest record: with 1000 kept, the 1001st new uid evicts
  // the first, and a later request with that first uid gets a fresh record.
  if (store.Records.size() > kMaxRecords) store.Records.pop_front();
  return record;
}

fault::ErrorPtr DevTool::SendRecord(const ctx::Context& c) const {
  // Test environments are left out here, although sendRecord itself also accepts them.
  if (!Config->IsDevEnv()) return nullptr;
  RecordPtr record = GetCurrentRecord(c);
  record->Timestamp = clocks::TimeIpl().Now();
  // The id the tool assigns is dropped; only the failure reaches the caller.
  return sendRecord(c, "new-report", RecordJson(*record)).second;
}

bool DevTool::IsAvailable(const ctx::Context&) const { return Config->IsDevOrTestEnv(); }

std::string DevTool::GetDevToolUrl(const std::string& path) const {
  // The setting is read with a background context, so it does not depend on the request.
  std::string base = Config->GetEnvValue(ctx::Background(), kUrlSetting);
  return (base.empty() ? std::string(kDefaultUrl) : base) + path;
}

std::string DevTool::GetUrlForLogReport(const ctx::Context& c) const {
  return GetDevToolUrl("/app/display-log-report?form[uid]=" +
                       contexter::Contexter::MayGetText(c, ctx::kUidKey));
}

std::string DevTool::GetUrlForTaskCreator(const ctx::Context& c) const {
  auto [projectId, err] = getSyncId(c);
  // getSyncId fails only when reading or decoding the project file fails; an empty sync_id passes
  // and leaves form[sync_id]= with nothing after it.
  if (err) erro::P(err);
  // With project P and uid U the address is the base followed by
  // "/app/new-task?form[sync_id]=P&form[uid]=U".
  return GetDevToolUrl("/app/new-task?form[sync_id]=" + projectId +
                       "&form[uid]=" + contexter::Contexter::MayGetText(c, ctx::kUidKey));
}

std::pair<std::string, fault::ErrorPtr> DevTool::sendRecord(const ctx::Context& c,
                                                            const std::string& endpoint,
                                                            const std::string& payload) const {
  // Outside the development and test environments nothing is posted and no failure is reported.
  if (!IsAvailable(c)) return {"", nullptr};
  auto [projectId, err] = getSyncId(c);
  if (err) return {"", erro::W("cannot send the report to " + endpoint, err)};
  const PostAnswer answer =
      post(*this, "/exchange/" + endpoint + "?project_id=" + projectId, payload);
  if (answer.Err) return {"", erro::W("cannot send the report to " + endpoint, answer.Err)};
  // A transport failure and a non-200 status are kept apart: only the first carries a cause.
  if (answer.Status != 200) {
    return {"", erro::N("received non-200 response: " + std::to_string(answer.Status))};
  }
  // An answer without an id (or with an empty one) still means the report arrived. An answer
  // that cannot be read costs the report's id, never the request being recorded.
  ReportAnswer read;
  if (auto err = jsoner::TryDecode(answer.Body, read)) {
    return {"", erro::W("Cannot unmarshal", err)};
  }
  return {read.Id, nullptr};
}

std::pair<std::string, fault::ErrorPtr> DevTool::getSyncId(const ctx::Context& c) const {
  Store& store = *Data.State;
  std::lock_guard lock(store.Lock);
  // The first non-empty id is kept for the life of the Store, so later edits to the project file
  // are not seen.
  if (!store.ProjectId.empty()) return {store.ProjectId, nullptr};
  const std::string path = Config->GetRootDir() + "/dremlo.json";
  // The file is read with Lock held, so concurrent first callers wait in turn and then find the
  // cached id if it is non-empty.
  auto [content, err] = Config->OperatingSystemInterface->ReadFile(c, path);
  // A missing project file costs the report, never the request that is being recorded.
  if (err) return {"", err};
  ProjectFile file;
  if (auto decodeErr = jsoner::TryDecode(content, file)) {
    return {"", erro::W("Cannot unmarshal", decodeErr)->KV("path", path)};
  }
  // An empty id is not kept: the file is read again until it names the project.
  store.ProjectId = file.SyncId;
  return {store.ProjectId, nullptr};
}

void DevTool::RunDebugWsServer(const ctx::Context&) const {
  if (!Config->IsDevEnv()) return;
  Store& store = *Data.State;
  std::lock_guard lock(store.Lock);
  // A task that is already started and not yet taken by StopDebugServer turns a second call into a
  // no-op.
  if (store.Task.joinable()) return;
  // The task keeps its own copy of the service's references; the start-up context is not kept.
  store.Task = std::thread([self = *this] {
    try {
      self.startWsServer(ctx::Background());
    } catch (...) {
      // Nothing above this task could catch it: the process ends, saying why.
      const std::string text = engine::FailureText(std::current_exception());
      // std::_Exit runs no destructors and flushes no stdio buffers, so both streams are flushed
      // by hand first, stdout before the failure text.
      std::cout << std::flush;
      std::fflush(nullptr);
      std::cerr << text << "\n" << std::flush;
      std::_Exit(1);
    }
  });
}

void DevTool::startWsServer(const ctx::Context& c) const {
  // A present DEBUG_PORT wins and is not checked against the range; a failure either way is raised
  // and ends the task.
  if (Config->HasEnvValue(c, "DEBUG_PORT")) {
    setBindingPortFromEnvValue(c);
  } else if (auto err = SetBindingPortFromRange(kFirstDebugPort, kLastDebugPort)) {
    erro::P(err);
  }
  ListenAndServe(c);
}

void DevTool::setBindingPortFromEnvValue(const ctx::Context& c) const {
  const std::string value = Config->GetEnvValue(c, "DEBUG_PORT");
  const auto port = parseInt(value);
  if (!port) erro::P(erro::N("Invalid DEBUG_PORT env value")->KV("value", value));
  // DEBUG_PORT=0 passes whenever IsFree accepts it; ListenAndServe then records the port the
  // system chose.
  if (!setPortFromNumber(*port)) {
    erro::P(erro::N("Invalid DEBUG_PORT env value : cannot bind")->KV("value", value));
  }
}

fault::ErrorPtr DevTool::SetBindingPortFromRange(int startPort, int endPort) const {
  // Ports are tried in ascending order with both ends included, so 9620 to 9650 is 31 tries and
  // the first free one is kept; if startPort exceeds endPort nothing is tried.
  for (int port = startPort; port <= endPort; ++port) {
    if (setPortFromNumber(port)) return nullptr;
  }
  return erro::N("No available ports in the range")
      ->KV("start_port", startPort)
      ->KV("end_port", endPort);
}

bool DevTool::setPortFromNumber(int port) const {
  // The probe opens and closes a listener outside Lock, so no socket call happens under the lock;
  // only the chosen number is stored.
  if (!DebugServer::IsFree(kDebugHost, port)) return false;
  Store& store = *Data.State;
  std::lock_guard lock(store.Lock);
  store.Port = std::to_string(port);
  return true;
}

std::string DevTool::GetBindingPort() const {
  Store& store = *Data.State;
  std::lock_guard lock(store.Lock);
  return store.Port;
}

void DevTool::ListenAndServe(const ctx::Context& c) const {
  Store& store = *Data.State;
  std::shared_ptr<DebugServer> server;
  std::string port;
  {
    std::lock_guard lock(store.Lock);
    // The handler holds its own copy of the service and so shares the Store with the server it
    // lives in, a cycle that StopDebugServer breaks.
    server = std::make_shared<DebugServer>(
        [self = *this](const DebugExchange& exchange) { return self.OpenGix(exchange); },
        store.Heartbeat);
    port = store.Port;
  }
  // This is raised when no port was chosen beforehand, as when ListenAndServe is called directly.
  if (port.empty()) erro::P(erro::N("The debug server has no port chosen"));
  // Port was written by std::to_string, so stoi reads it back unchanged.
  if (auto err = server->Bind(kDebugHost, std::stoi(port))) erro::P(err);
  {
    std::lock_guard lock(store.Lock);
    // Port 0 asks the system for one: the widget needs the real one.
    store.Port = port = std::to_string(server->BoundPort());
    store.Server = server;
    // Server is stored and Stopped is checked under one hold of Lock, so StopDebugServer either
    // finds this server to stop or is seen here, and Serve never starts after a stop.
    if (store.Stopped) return;
  }
  Logger->Info(c, "Dev tool SSE server started on :" + port);
  // Serve runs outside Lock, because OpenGix takes Lock on each exchange.
  server->Serve();
}

DebugAnswer DevTool::OpenGix(const DebugExchange& exchange) const {
  // The tool's base address is the only origin allowed across origins; these headers go out on
  // every answer, the preflight included.
  DebugAnswer answer{200,
                     {{"Access-Control-Allow-Origin", GetDevToolUrl("")},
                      {"Access-Control-Allow-Methods", "GET, POST, OPTIONS"},
                      {"Access-Control-Allow-Headers", "Content-Type"}}};
  if (exchange.Method == "OPTIONS") {
    // A preflight gets 204 with the headers and nothing else.
    answer.Status = 204;
    return answer;
  }
  const std::string id = exchange.Query.First("id");
  std::string path;
  bool found = false;
  {
    Store& store = *Data.State;
    std::lock_guard lock(store.Lock);
    if (store.GocDebug) {
      for (const goc::Debug& item : store.GocDebug->Items) {
        if (item.Id != id) continue;
        // A match on an empty id does not count: a request without an id may match an item whose
        // id is empty, yet nothing is posted.
        found = !item.Id.empty();
        path = item.Path;
        break;
      }
    }
  }
  // An unknown id, or no rendered page yet, is answered 200 without posting.
  if (!found) return answer;
  auto [projectId, err] = getSyncId(ctx::Background());
  // A failure raised here ends the exchange without an answer, as DebugServer does for any handler
  // that raises.
  if (err) erro::P(err);
  // The body is {"project_id":…,"path":…}; the tool's status is not checked, and only a transport
  // failure is raised.
  const PostAnswer posted = post(*this, "/exchange/open-goc-x-id",
                                 jsoner::Encode(OpenRequest{projectId, path}));
  if (posted.Err) erro::P(erro::W("cannot ask the development tool to open a node", posted.Err));
  return answer;
}

std::string DevTool::GetOpenGocXIdUrl() const { return GetDevToolUrl("/exchange/open-goc-x-id"); }

void DevTool::StopDebugServer() const {
  Store& store = *Data.State;
  std::thread task;
  {
    std::lock_guard lock(store.Lock);
    // Stopped is set even when there is no server yet, so a ListenAndServe that is still binding
    // sees it and never serves.
    store.Stopped = true;
    if (store.Server) store.Server->Stop();
    task = std::move(store.Task);
  }
  // The join happens outside Lock: the task's ListenAndServe takes Lock, so joining while holding
  // it could wait forever.
  if (task.joinable()) task.join();
  // The server's handlers hold the service, which holds the server: let both go.
  std::shared_ptr<DebugServer> server;
  // server is declared before the guard, so it is destroyed after Lock is released, and the
  // handler's copy of the service goes with it without the lock held.
  std::lock_guard lock(store.Lock);
  server = std::move(store.Server);
}

}  // namespace dev_tool
