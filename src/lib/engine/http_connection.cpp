#include "src/lib/engine/http_connection.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/write.hpp>

#include "src/lib/engine/media_type.hpp"
#include "src/lib/engine/multipart_reader.hpp"
#include "src/lib/engine/url_encoding.hpp"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Bytes asked for per read of a header block: small, so a waiting connection costs little.
constexpr std::size_t kHeadReadBytes = 2048;
// What a closing connection still reads (and drops) from a client that keeps sending, so that
// the answer is not lost to a reset.
constexpr std::size_t kDrainBytes = std::size_t{1} << 20;
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr auto kWriteTime = std::chrono::seconds(60);
constexpr std::string_view kMultipart = "multipart/form-data";

bool CarriesNoBody(int status) {
  return (status >= 100 && status < 200) || status == 204 || status == 304;
}

// Fields the transport writes itself from the answer it sends.
bool FramingField(std::string_view name) {
  return Headers::SameName(name, "Content-Length") ||
         Headers::SameName(name, "Transfer-Encoding") || Headers::SameName(name, "Connection");
}

// Checks the raw header block: every line ends in CRLF, no line is folded onto the one before,
// and it has at most maxLines header fields. The status to answer, or 0 when it is sound.
int CheckHead(std::string_view head, std::size_t maxLines) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (head[i] != '\n') continue;
    if (i == 0 || head[i - 1] != '\r') return 400;
    ++lines;
    if (i + 1 < head.size() && (head[i + 1] == ' ' || head[i + 1] == '\t')) return 400;
  }
  // The request line and the empty line that ends the block are not header fields.
  return lines >= 2 && lines - 2 > maxLines ? 431 : 0;
}

// Message framing the parser leaves to its user: Transfer-Encoding must end in chunked and
// never come with Content-Length; repeated Content-Length fields must agree.
bool SoundFraming(const http::request_parser<http::string_body>& parser) {
  const auto& req = parser.get();
  const auto lengths = req.equal_range(http::field::content_length);
  const bool hasLength = lengths.first != lengths.second;
  if (req.count(http::field::transfer_encoding) > 0) return !hasLength && parser.chunked();
  for (auto it = lengths.first; it != lengths.second; ++it) {
    if (it->value() != lengths.first->value()) return false;
  }
  return true;
}

Request ToRequest(http::request<http::string_body>&& in, const std::string& remoteAddr,
                  int remotePort) {
  Request out;
  out.method = std::string(in.method_string());
  out.target = std::string(in.target());
  const std::size_t question = out.target.find('?');
  out.rawPath = out.target.substr(0, question);
  if (question != std::string::npos) out.rawQuery = out.target.substr(question + 1);
  out.path = DecodePathLenient(out.rawPath);
  for (const auto& field : in) {
    out.headers.Add(std::string(field.name_string()), std::string(field.value()));
  }
  out.body = std::move(in.body());
  out.remoteAddr = remoteAddr;
  out.remotePort = remotePort;
  return out;
}

Response PlainAnswer(int status) {
  Response answer;
  answer.status = status;
  const std::string_view reason =
      http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
  answer.headers.Add("Content-Type", "text/plain; charset=utf-8");
  answer.body = std::to_string(status) + " " + std::string(reason);
  return answer;
}

// Requests of these methods, and those sent to a path whose handlers only read whatever the
// method, never wait for the writing connection.
bool OnlyReads(const http::request<http::string_body>& message, const ServerOptions& options) {
  const http::verb method = message.method();
  if (method == http::verb::get || method == http::verb::head || method == http::verb::options) {
    return true;
  }
  const std::string_view target = message.target();
  const std::string_view path = target.substr(0, target.find('?'));
  const auto& paths = options.readOnlyPaths;
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool AnsweredOnLoop(const http::request<http::string_body>& message, const ConnectionHost& host) {
  if (message.method() != http::verb::get && message.method() != http::verb::head) return false;
  if (!host.answersOnLoop) return false;
  const std::string_view target = message.target();
  return host.answersOnLoop(message.method_string(), target.substr(0, target.find('?')));
}

Response BusyAnswer(int retryAfterSeconds) {
  Response answer = PlainAnswer(503);
  answer.headers.Add("Retry-After", std::to_string(retryAfterSeconds));
  return answer;
}

// For a request whose changes were lost with the group it ran in, whatever it answered itself.
Response NotStoredAnswer() {
  Response answer = PlainAnswer(503);
  answer.body += ": the write was not stored";
  return answer;
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, ConnectionHost& host,
                               LoopMailbox& mailbox)
    : stream_(std::move(socket)),
      host_(host),
      mailbox_(mailbox),
      deadline_(stream_.get_executor()) {
  ++host_.open;
  beast::error_code ec;
  const auto peer = stream_.remote_endpoint(ec);
  if (!ec) {
    const auto address = peer.address();
    remoteAddr_ = address.is_v6() && address.to_v6().is_v4_mapped()
                      ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
                      : address.to_string();
    remotePort_ = peer.port();
  }
}

HttpConnection::~HttpConnection() {
  --host_.open;
}

void HttpConnection::Start() {
  headDeadline_ = Clock::now() + std::chrono::seconds(host_.options.headerSeconds);
  ReadHead();
}

void HttpConnection::NextRequest() {
  parser_.reset();
  scanned_ = 0;
  if (buffer_.size() > 0) {
    headDeadline_ = Clock::now() + std::chrono::seconds(host_.options.headerSeconds);
  }
  ReadHead();
}

void HttpConnection::ReadHead() {
  const std::size_t maxHead = host_.options.maxHeadBytes;
  const std::string_view data(static_cast<const char*>(buffer_.data().data()), buffer_.size());
  const std::size_t end = data.find("\r\n\r\n", scanned_ > 3 ? scanned_ - 3 : 0);
  if (end != std::string_view::npos) {
    if (end + 4 > maxHead) return Fail(431);
    return ParseHead(end + 4);
  }
  if (data.size() >= maxHead) return Fail(431);
  scanned_ = data.size();
  if (data.empty()) {
    // Nothing pending: drop the buffer so that an idle connection holds almost no memory.
    buffer_.shrink_to_fit();
    SetDeadline(firstRequest_
                    ? headDeadline_
                    : Clock::now() + std::chrono::seconds(host_.options.keepAliveTimeoutSeconds));
  } else {
    SetDeadline(headDeadline_);
  }
  stream_.async_read_some(
      buffer_.prepare(std::min(kHeadReadBytes, maxHead - data.size())),
      beast::bind_front_handler(&HttpConnection::OnHeadBytes, shared_from_this()));
}

void HttpConnection::OnHeadBytes(beast::error_code ec, std::size_t bytes) {
  if (ec) {
    // A client that started a request and did not finish its header block in time hears why.
    if (timedOut_ && buffer_.size() > 0) return Fail(408);
    return Close();
  }
  if (buffer_.size() == 0 && !firstRequest_) {
    headDeadline_ = Clock::now() + std::chrono::seconds(host_.options.headerSeconds);
  }
  buffer_.commit(bytes);
  ReadHead();
}

void HttpConnection::ParseHead(std::size_t headSize) {
  const ServerOptions& options = host_.options;
  const std::string_view head(static_cast<const char*>(buffer_.data().data()), headSize);
  if (const int status = CheckHead(head, options.maxHeaderLines)) return Fail(status);
  parser_.emplace();
  parser_->eager(false);
  parser_->header_limit(static_cast<std::uint32_t>(options.maxHeadBytes));
  parser_->body_limit(options.maxMultipartBytes);
  beast::error_code ec;
  const std::size_t used = parser_->put(asio::buffer(head.data(), head.size()), ec);
  if (ec || !parser_->is_header_done()) {
    // The body limit in force while the head is read is the largest of all: a declared length
    // above it is refused like any other body over its limit.
    if (ec == http::error::body_limit) return Fail(413);
    return Fail(ec == http::error::header_limit ? 431 : 400);
  }
  buffer_.consume(used);
  firstRequest_ = false;
  if (!SoundFraming(*parser_)) return Fail(400);
  const auto& req = parser_->get();
  const std::size_t limit = MediaType(req[http::field::content_type]) == kMultipart
                                ? options.maxMultipartBytes
                                : options.maxBodyBytes;
  if (const auto length = parser_->content_length(); length && *length > limit) return Fail(413);
  parser_->body_limit(limit);
  if (parser_->is_done()) return Answer();
  if (Headers::SameName(req[http::field::expect], "100-continue")) {
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    SetDeadline(Clock::now() + kWriteTime);
    return asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                             [self = shared_from_this()](beast::error_code error, std::size_t) {
                               if (error) return self->Close();
                               self->ReadBody();
                             });
  }
  ReadBody();
}

void HttpConnection::ReadBody() {
  SetDeadline(Clock::now() + std::chrono::seconds(host_.options.bodyReadSeconds));
  http::async_read_some(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnBody(ec); });
}

void HttpConnection::OnBody(beast::error_code ec) {
  if (ec == http::error::body_limit) return Fail(413);
  if (timedOut_) return Fail(408);
  if (ec && ec.category() == http::make_error_code(http::error::bad_chunk).category() &&
      ec != http::error::end_of_stream && ec != http::error::partial_message) {
    return Fail(400);
  }
  if (ec) return Close();
  if (!parser_->is_done()) return ReadBody();
  Answer();
}

void HttpConnection::Answer() {
  auto message = parser_->release();
  parser_.reset();
  const bool keepAlive = message.keep_alive();
  const bool head = message.method() == http::verb::head;
  version_ = message.version();
  if (host_.trimmer) host_.trimmer->Count();
  if (AnsweredOnLoop(message, host_)) {
    auto response = Handle(std::move(message));
    if (!response) return Fail(400);
    return Write(std::move(*response), keepAlive, head);
  }
  WorkerPool& workers = OnlyReads(message, host_.options) ? *host_.readers : *host_.writers;
  const bool taken = workers.TrySubmit(
      [self = shared_from_this(), message = std::move(message), keepAlive, head]() mutable {
        auto response = self->Handle(std::move(message));
        WorkerPool::Deliver([self = std::move(self), response = std::move(response), keepAlive,
                             head](bool kept) mutable {
          if (!kept) response = NotStoredAnswer();
          LoopMailbox& mailbox = self->mailbox_;
          mailbox.Post(
              [self = std::move(self), response = std::move(response), keepAlive, head]() mutable {
                if (!response) return self->Fail(400);
                self->Write(std::move(*response), keepAlive, head);
              });
        });
      });
  if (!taken) Write(BusyAnswer(host_.options.retryAfterSeconds), keepAlive, head);
}

std::optional<Response> HttpConnection::Handle(http::request<http::string_body> message) const {
  const bool multipart = MediaType(message[http::field::content_type]) == kMultipart;
  Request request = ToRequest(std::move(message), remoteAddr_, remotePort_);
  request.bodies = &host_.bodies;
  if (multipart) {
    const auto boundary = MultipartBoundary(request.headers.Get("Content-Type"));
    auto parts = boundary ? ReadMultipart(request.body, *boundary) : std::nullopt;
    if (!parts) return std::nullopt;
    request.parts = std::move(*parts);
  }
  try {
    return host_.handler(std::move(request));
  } catch (...) {
    return PlainAnswer(500);
  }
}

void HttpConnection::Write(Response response, bool keepAlive, bool head) {
  auto out = std::make_shared<http::response<http::string_body>>();
  out->version(version_);
  const int status = response.status >= 100 && response.status <= 999 ? response.status : 500;
  out->result(static_cast<unsigned>(status));
  for (const auto& [name, value] : response.headers.Entries()) {
    if (Headers::SameName(name, "Connection") && Headers::SameName(value, "close")) {
      keepAlive = false;
    }
    if (!FramingField(name)) out->insert(name, value);
  }
  if (!CarriesNoBody(status)) {
    out->content_length(response.body.size());
    if (!head) out->body() = std::move(response.body);
  }
  out->keep_alive(keepAlive);
  SetDeadline(Clock::now() + kWriteTime);
  http::async_write(stream_, *out,
                    [self = shared_from_this(), out, keepAlive](beast::error_code ec, std::size_t) {
                      self->host_.bodies.GiveBack(std::move(out->body()));
                      if (ec) return self->Close();
                      if (!keepAlive) return self->Drain();
                      self->NextRequest();
                    });
}

void HttpConnection::Fail(int status) {
  // What was read of the refused request is dropped before the answer goes out.
  parser_.reset();
  buffer_.clear();
  buffer_.shrink_to_fit();
  version_ = 11;
  Write(PlainAnswer(status), false, false);
}

void HttpConnection::Drain() {
  beast::error_code ec;
  stream_.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
  if (ec) return Close();
  buffer_.clear();
  SetDeadline(Clock::now() + kDrainTime);
  DrainSome();
}

void HttpConnection::DrainSome() {
  if (drained_ >= kDrainBytes) return Close();
  buffer_.clear();
  stream_.async_read_some(buffer_.prepare(16 << 10),
                          [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
                            if (ec) return self->Close();
                            self->drained_ += bytes;
                            self->DrainSome();
                          });
}

void HttpConnection::SetDeadline(Clock::time_point deadline) {
  due_ = deadline;
  timedOut_ = false;
  // Moving the deadline later only updates due_: the running wait re-arms itself when it ends,
  // so a busy connection does not touch the timer on every request.
  if (waiting_ && deadline_.expiry() <= deadline) return;
  deadline_.expires_at(deadline);
  waiting_ = true;
  deadline_.async_wait([weak = weak_from_this(), generation = ++generation_](beast::error_code) {
    const auto self = weak.lock();
    if (!self || generation != self->generation_) return;
    self->waiting_ = false;
    if (!self->stream_.is_open()) return;
    if (Clock::now() < self->due_) return self->SetDeadline(self->due_);
    // Whatever is pending on the socket now is late: it ends with operation_aborted.
    self->timedOut_ = true;
    beast::error_code ignored;
    self->stream_.cancel(ignored);
  });
}

void HttpConnection::Close() {
  ++generation_;
  waiting_ = false;
  deadline_.cancel();
  beast::error_code ec;
  stream_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  stream_.close(ec);
}

}  // namespace engine
