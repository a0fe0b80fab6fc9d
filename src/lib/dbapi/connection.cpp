#include "src/lib/dbapi/connection.hpp"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <string_view>
#include <variant>

#include "base/fault/plain_error.hpp"
#include "base/tempo/layouts.hpp"

namespace dbapi {
namespace {

// Statements of many shapes (IN lists of every length) would grow the cache without end.
constexpr std::size_t kCacheLimit = 128;

// The write-ahead log is copied into the file (checkpointed) without waiting for anyone once it
// holds this many frames after a commit, as SQLite does on its own unless told otherwise.
constexpr int kCheckpointFrames = 1000;
// Readers that keep reading while others begin can keep the log from ever starting over, so it
// grows for as long as the load lasts. Once it holds this much, the writer waits a moment for the
// readers still using the log to finish, copies it all into the file and empties it; failing
// that, it tries again after kLogRetry. The limit also bounds what is left of a log that started
// over on its own.
constexpr std::int64_t kLogRestartBytes = std::int64_t{4} << 20;
// Writes wait meanwhile. The readers' transactions last a request, so most restarts are done in
// a few tens of milliseconds; one that is not, tried again soon, lets a writer that fills the
// log at 10 MiB a second grow it by a few MiB only.
constexpr int kLogRestartWaitMs = 100;
constexpr std::chrono::milliseconds kLogRetry{250};
// Every frame of the log carries a header beside its page.
constexpr int kFrameHeaderBytes = 24;

constexpr const char* kDataVersion = "PRAGMA data_version";

struct Binder {
  sqlite3_stmt* s;
  int i;
  int operator()(std::monostate) const { return sqlite3_bind_null(s, i); }
  int operator()(std::int64_t v) const { return sqlite3_bind_int64(s, i, v); }
  int operator()(double v) const { return sqlite3_bind_double(s, i, v); }
  int operator()(bool v) const { return sqlite3_bind_int(s, i, v ? 1 : 0); }
  int operator()(const std::string& v) const {
    return sqlite3_bind_text64(s, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  int operator()(const Blob& v) const {
    // An empty blob stays a blob: a null data pointer would bind NULL.
    if (v.Bytes.empty()) return sqlite3_bind_zeroblob(s, i, 0);
    return sqlite3_bind_blob64(s, i, v.Bytes.data(), v.Bytes.size(), SQLITE_TRANSIENT);
  }
  int operator()(const tempo::Instant& v) const { return (*this)(tempo::FormatSql(v)); }
  int operator()(const NullString& v) const {
    return v.Valid ? (*this)(v.String) : sqlite3_bind_null(s, i);
  }
};

}  // namespace

void StatementCloser::operator()(sqlite3_stmt* s) const {
  sqlite3_finalize(s);
}

std::pair<std::unique_ptr<Connection>, fault::ErrorPtr> Connection::Open(const std::string& dsn,
                                                                         Role role,
                                                                         int busyTimeoutMs,
                                                                         int cacheKiB) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                    (role == Role::Writer ? SQLITE_OPEN_CREATE : 0);
  const int rc = sqlite3_open_v2(dsn.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return {nullptr, fault::NewPlain(why)};
  }
  auto conn = std::unique_ptr<Connection>(new Connection(db));
  // Another process may hold the file for a moment; wait instead of failing at once.
  conn->SetBusyTimeout(busyTimeoutMs);
  conn->SetCacheKiB(cacheKiB);
  if (role == Role::Reader) {
    // A reader that is handed a write by mistake refuses it instead of writing past the writer.
    sqlite3_exec(db, "PRAGMA query_only=1;", nullptr, nullptr, nullptr);
  } else {
    // A write answered as saved stays saved through a power cut.
    const std::string pragmas =
        "PRAGMA synchronous=FULL; PRAGMA journal_size_limit=" + std::to_string(kLogRestartBytes) +
        ";";
    sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr);
    sqlite3_wal_hook(db, &Connection::logCommitted, conn.get());
  }
  return {std::move(conn), nullptr};
}

int Connection::UseWriteAheadLog(std::string& why) {
  // A write-ahead log makes a commit one append and one sync, and lets reads go on beside a
  // write.
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
  Statement stmt(raw);
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db_);
    return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
  }
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  if (mode != nullptr && std::string_view(mode) == "wal") return SQLITE_OK;
  why = "the journal stays in mode \"" + std::string(mode ? mode : "") + "\"";
  return SQLITE_ERROR;
}

bool Connection::IsLocked(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::optional<std::int64_t> Connection::DataVersion() {
  auto [stmt, err] = Checkout(kDataVersion);
  if (err) return std::nullopt;
  std::optional<std::int64_t> version;
  if (sqlite3_step(stmt.get()) == SQLITE_ROW) version = sqlite3_column_int64(stmt.get(), 0);
  Return(kDataVersion, std::move(stmt));
  return version;
}

int Connection::logCommitted(void* self, sqlite3* db, const char* database, int frames) {
  auto& conn = *static_cast<Connection*>(self);
  const std::int64_t frameBytes = std::int64_t{conn.pageBytes()} + kFrameHeaderBytes;
  const std::int64_t logBytes = frames * frameBytes;
  const auto now = std::chrono::steady_clock::now();
  if (logBytes < kLogRestartBytes || now < conn.nextRestart_) {
    if (frames >= kCheckpointFrames) {
      sqlite3_wal_checkpoint_v2(db, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
  }
  // Run in the commit's wake, with the write lock already let go; a checkpoint that cannot wait
  // long enough still copies what it can, as a passive one would.
  sqlite3_busy_timeout(db, kLogRestartWaitMs);
  const int rc =
      sqlite3_wal_checkpoint_v2(db, database, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(db, conn.busyTimeoutMs_);
  if (rc != SQLITE_OK) conn.nextRestart_ = now + kLogRetry;
  return SQLITE_OK;
}

int Connection::pageBytes() {
  if (pageBytes_ == 0) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &raw, nullptr) == SQLITE_OK) {
      Statement stmt(raw);
      if (sqlite3_step(raw) == SQLITE_ROW) pageBytes_ = sqlite3_column_int(raw, 0);
    }
    if (pageBytes_ <= 0) pageBytes_ = 4096;
  }
  return pageBytes_;
}

Connection::~Connection() {
  cache_.clear();
  sqlite3_close(db_);
}

fault::ErrorPtr Connection::Failure(int code) const {
  (void)code;
  return fault::NewPlain(sqlite3_errmsg(db_));
}

void Connection::SetBusyTimeout(int ms) {
  busyTimeoutMs_ = ms;
  sqlite3_busy_timeout(db_, ms);
}

void Connection::SetCacheKiB(int kib) {
  // A negative size counts KiB rather than pages, whatever the file's page size.
  const std::string pragma = "PRAGMA cache_size=" + std::to_string(-static_cast<long long>(kib));
  sqlite3_exec(db_, pragma.c_str(), nullptr, nullptr, nullptr);
}

bool Connection::ReadersMayJoin() const {
  const char* file = sqlite3_db_filename(db_, "main");
  if (file == nullptr || *file == '\0') return false;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &raw, nullptr) != SQLITE_OK) return false;
  Statement stmt(raw);
  if (sqlite3_step(raw) != SQLITE_ROW) return false;
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  return mode != nullptr && std::string_view(mode) == "wal";
}

void Connection::CountChangesIn(TableChanges& changes) {
  changes_ = &changes;
  sqlite3_update_hook(db_, &Connection::rowChanged, this);
}

void Connection::rowChanged(void* self, int, const char*, const char* table, long long) {
  auto& changed = static_cast<Connection*>(self)->changed_;
  for (const auto& known : changed) {
    if (known == table) return;
  }
  changed.emplace_back(table);
}

void Connection::SettleChanges() {
  if (changes_ == nullptr || changed_.empty() || InTransaction()) return;
  changes_->Count(changed_);
  changed_.clear();
}

bool Connection::InTransaction() const {
  return sqlite3_get_autocommit(db_) == 0;
}

bool Connection::IsReadOnly(sqlite3_stmt* stmt) {
  if (sqlite3_stmt_readonly(stmt) == 0) return false;
  // BEGIN, COMMIT and their kin count as read-only to SQLite, yet they belong to the writer:
  // only a query that starts as one goes elsewhere.
  std::string_view text = sqlite3_sql(stmt);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  const auto startsWith = [&](std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
  };
  return startsWith("SELECT") || startsWith("WITH");
}

std::pair<Statement, fault::ErrorPtr> Connection::Checkout(const std::string& text) {
  // A checked-out statement leaves its entry behind, empty, so that handing it back neither
  // copies the text nor allocates; a second reader of the same text meanwhile prepares its own.
  if (auto found = cache_.find(text); found != cache_.end() && found->second) {
    return {std::move(found->second), nullptr};
  }
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_, text.data(), static_cast<int>(text.size()),
                                    SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement stmt(raw);
  if (rc != SQLITE_OK) return {nullptr, Failure(rc)};
  if (!stmt) return {nullptr, fault::NewPlain("sql: empty statement")};
  return {std::move(stmt), nullptr};
}

void Connection::Return(const std::string& text, Statement stmt) {
  if (!stmt) return;
  sqlite3_reset(stmt.get());
  sqlite3_clear_bindings(stmt.get());
  if (auto found = cache_.find(text); found != cache_.end()) {
    // A twin that came back first keeps the place; this one is finalised.
    if (!found->second) found->second = std::move(stmt);
    return;
  }
  if (cache_.size() >= kCacheLimit) cache_.clear();
  cache_.emplace(text, std::move(stmt));
}

fault::ErrorPtr Connection::Bind(sqlite3_stmt* stmt, const std::vector<Value>& args) const {
  const int want = sqlite3_bind_parameter_count(stmt);
  if (static_cast<std::size_t>(want) != args.size()) {
    return fault::NewPlain("sql: expected " + std::to_string(want) + " arguments, got " +
                           std::to_string(args.size()));
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const int rc = std::visit(Binder{stmt, static_cast<int>(i + 1)}, args[i]);
    if (rc != SQLITE_OK) return Failure(rc);
  }
  return nullptr;
}

std::pair<Result, fault::ErrorPtr> Connection::Exec(const std::string& text,
                                                    const std::vector<Value>& args) {
  auto [stmt, err] = Checkout(text);
  if (err) return {{}, err};
  if (auto bindErr = Bind(stmt.get(), args)) {
    Return(text, std::move(stmt));
    return {{}, bindErr};
  }
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
  }
  fault::ErrorPtr stepErr = rc == SQLITE_DONE ? nullptr : Failure(rc);
  Result result{sqlite3_last_insert_rowid(db_), sqlite3_changes64(db_)};
  Return(text, std::move(stmt));
  if (stepErr) return {{}, stepErr};
  return {result, nullptr};
}

}  // namespace dbapi
