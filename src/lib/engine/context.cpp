/*
 * Implements the per-request Context: reads of the request (URI, cookies, query and form values,
 * uploaded parts), the request key map, the chain cursor and the buffered answer. Query and form
 * values are parsed on first read and cached in mutable members, so const readers share one parse.
 * Start installs a chain and runs it through Next, and Abort moves the cursor beyond any chain.
 * Body writers go through WriteBody, which keeps the first Content-Type and sets written_, after
 * which Status no longer changes the status.
 */
#include "src/lib/engine/context.hpp"

#include <algorithm>

#include "src/lib/engine/control_bytes.hpp"
#include "src/lib/engine/cookies.hpp"
#include "src/lib/engine/media_type.hpp"
#include "src/lib/engine/url_encoding.hpp"

namespace engine {

namespace {

constexpr std::string_view kTextPlain = "text/plain; charset=utf-8";
constexpr std::string_view kJson = "application/json; charset=utf-8";

bool CarriesBodyForm(std::string_view method) {
  return method == "POST" || method == "PUT" || method == "PATCH";
}

}  // namespace

Context::Context(Request request) : request_(std::move(request)) {}

std::string Context::RequestURI() const {
  // The raw path is preferred, so an encoded path such as "/a%2Fb" comes back as sent; the decoded
  // path is used only when no raw path was kept.
  std::string uri = request_.rawPath.empty() ? request_.path : request_.rawPath;
  if (!request_.rawQuery.empty()) uri += "?" + request_.rawQuery;
  return uri;
}

std::optional<std::string> Context::RawCookie(std::string_view name) const {
  // Every "Cookie" header is searched in order, and the first header holding a well-formed pair of
  // that name wins.
  for (const auto& [field, header] : request_.headers.Entries()) {
    if (!Headers::SameName(field, "Cookie")) continue;
    if (const auto value = FindCookie(header, name)) return std::string(*value);
  }
  return std::nullopt;
}

std::optional<std::string> Context::Cookie(std::string_view name) const {
  auto raw = RawCookie(name);
  // A value without "%" or "+" decodes to itself.
  if (!raw || (raw->find('%') == std::string::npos && raw->find('+') == std::string::npos)) {
    return raw;
  }
  // When decoding yields nothing, the value is returned as sent rather than dropped.
  auto decoded = PercentDecode(*raw, true);
  return decoded ? decoded : raw;
}

const Values& Context::QueryValues() const {
  // Filled once on the first call; later calls return the same cached Values.
  if (!query_) {
    query_.emplace();
    ParseUrlEncoded(request_.rawQuery, *query_);
  }
  return *query_;
}

void Context::ParseFormOnce() const {
  // form_ is set before any check, so the parse runs at most once, and a method without a body
  // form or another content type leaves empty values with formWellFormed_ still true.
  if (form_) return;
  form_.emplace();
  if (!CarriesBodyForm(request_.method)) return;
  const std::string type = MediaType(request_.headers.Get("Content-Type"));
  if (type == "application/x-www-form-urlencoded") {
    formWellFormed_ = ParseUrlEncoded(request_.body, *form_);
  } else if (type == "multipart/form-data") {
    for (const FormPart& part : request_.parts) {
      // Parts with a file name are uploads, served by FormFile and FormFiles, and are kept out of
      // the form values.
      if (part.filename.empty()) form_->Add(part.name, part.content);
    }
  }
}

const Values& Context::PostFormValues() const {
  ParseFormOnce();
  return *form_;
}

bool Context::PostFormWellFormed() const {
  ParseFormOnce();
  return formWellFormed_;
}

const FormPart* Context::FormFile(std::string_view name) const {
  for (const FormPart& part : request_.parts) {
    if (!part.filename.empty() && part.name == name) return &part;
  }
  return nullptr;
}

std::vector<const FormPart*> Context::FormFiles() const {
  std::vector<const FormPart*> out;
  for (const FormPart& part : request_.parts) {
    if (!part.filename.empty()) out.push_back(&part);
  }
  return out;
}

void Context::Set(std::string key, std::any value) {
  keys_[std::move(key)] = std::move(value);
}

const std::any* Context::Get(std::string_view key) const {
  // keys_ is ordered with std::less<>, so a string_view key is looked up without building a
  // std::string.
  const auto found = keys_.find(key);
  return found == keys_.end() ? nullptr : &found->second;
}

std::string Context::Param(std::string_view name) const {
  // Linear search, first match wins; a missing name gives the empty text, the same as an empty
  // value.
  for (const auto& [paramName, value] : params_) {
    if (paramName == name) return value;
  }
  return {};
}

void Context::Start(const HandlersChain* handlers, std::string fullPath, PathParams params,
                    std::string handlerName) {
  handlers_ = handlers;
  // -1 so that the increment at the start of Next lands on handler 0.
  index_ = -1;
  fullPath_ = std::move(fullPath);
  params_ = std::move(params);
  handlerName_ = std::move(handlerName);
  Next();
}

// A handler that calls Next runs the rest of the chain inside that call; when it returns, the
// outer loop's increment steps past the end, so each handler runs once. Example with three
// handlers: handler 0 calls Next, handlers 1 and 2 run, index_ reaches 3, and the outer loop's
// increment makes it 4 and stops.
void Context::Next() {
  if (handlers_ == nullptr) return;
  ++index_;
  while (index_ < static_cast<std::ptrdiff_t>(handlers_->size())) {
    (*handlers_)[static_cast<std::size_t>(index_)](*this);
    ++index_;
  }
}

void Context::Abort() {
  // Far above any chain size, yet half of PTRDIFF_MAX, so the increments still made by running
  // Next loops cannot overflow and IsAborted stays true.
  index_ = kAbortIndex;
}

void Context::AbortWithStatus(int status) {
  Status(status);
  Abort();
}

bool Context::IsAborted() const {
  return index_ >= kAbortIndex;
}

void Context::Status(int status) {
  // Zero or negative statuses are ignored.
  if (status > 0 && !written_) response_.status = status;
}

void Context::Header(std::string_view name, std::string_view value) {
  // Writes after SealResponse, and names that are not tokens, are dropped without notice.
  if (sealed_ || !IsToken(name)) return;
  if (value.empty()) {
    response_.headers.Del(name);
    return;
  }
  response_.headers.Set(std::string(name), HeaderSafe(value));
}

void Context::AddHeader(std::string_view name, std::string_view value) {
  if (sealed_ || !IsToken(name)) return;
  response_.headers.Add(std::string(name), HeaderSafe(value));
}

void Context::WriteBody(int status, std::string_view contentType, std::string_view bytes) {
  if (sealed_) return;
  Status(status);
  // A Content-Type set earlier by a handler or an earlier write is kept; a second write only
  // appends its bytes.
  if (!response_.headers.Has("Content-Type")) {
    response_.headers.Add("Content-Type", HeaderSafe(contentType));
  }
  response_.body.append(bytes);
  written_ = true;
}

void Context::WriteBody(int status, std::string_view contentType, std::string&& bytes) {
  // With a body already written the bytes are appended as a copy; otherwise an empty write does
  // the status, Content-Type and written steps, and the buffer itself becomes the body.
  if (!response_.body.empty()) return WriteBody(status, contentType, std::string_view(bytes));
  WriteBody(status, contentType, std::string_view());
  response_.body = std::move(bytes);
}

void Context::ResetResponse() {
  // written_ is cleared so Status takes effect again; sealed_ is left as it is.
  response_ = Response();
  written_ = false;
}

void Context::String(int status, std::string_view text) {
  WriteBody(status, kTextPlain, text);
}

void Context::JSON(int status, std::string_view json) {
  WriteBody(status, kJson, json);
}

void Context::Data(int status, std::string_view contentType, std::string_view bytes) {
  WriteBody(status, contentType, bytes);
}

std::string Context::SpareBody() const {
  return request_.bodies != nullptr ? request_.bodies->Take() : std::string();
}

void Context::Redirect(int status, std::string_view location) {
  if (sealed_) return;
  Status(status);
  // Location passes through Header, so it is escaped like any header value; written_ is set so a
  // later Status call cannot change the redirect status.
  Header("Location", location);
  written_ = true;
}

void Context::SetCookie(const CookieSpec& cookie) {
  if (sealed_) return;
  // The field is handed over whole: a refreshed login writes one on every request.
  if (auto field = FormatSetCookie(cookie)) {
    response_.headers.Add("Set-Cookie", HeaderSafe(std::move(*field)));
  }
}

void Context::SetCookie(std::string_view name, std::string_view value, int maxAge,
                        std::string_view path, std::string_view domain, bool secure, bool httpOnly,
                        SameSite sameSite) {
  CookieSpec cookie;
  cookie.name = std::string(name);
  // Escaped so that Cookie, which decodes values holding "%" or "+", returns the value as given
  // here.
  cookie.value = QueryEscape(value);
  cookie.path = path.empty() ? std::string("/") : std::string(path);
  cookie.domain = std::string(domain);
  cookie.maxAge = maxAge;
  cookie.secure = secure;
  cookie.httpOnly = httpOnly;
  cookie.sameSite = sameSite;
  SetCookie(cookie);
}

}  // namespace engine
