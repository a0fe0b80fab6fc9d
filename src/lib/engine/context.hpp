#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/engine/cookie_spec.hpp"
#include "src/lib/engine/form_part.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/engine/headers.hpp"
#include "src/lib/engine/request.hpp"
#include "src/lib/engine/response.hpp"
#include "src/lib/engine/values.hpp"

namespace engine {

using PathParams = std::vector<std::pair<std::string, std::string>>;

// One request on its way through the middleware chain and the route handler. It carries the
// request, the request keys (answered as ctx::Context values, so services can take it as their
// context) and the buffered answer. A context is used by the one task that serves its request.
class Context : public ctx::Context {
 public:
  explicit Context(Request request);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // --- request ---
  const Request& Req() const { return request_; }
  const std::string& Method() const { return request_.method; }
  const std::string& Path() const { return request_.path; }
  const std::string& RawQuery() const { return request_.rawQuery; }
  // Path and, when there is a query, "?" and the raw query, as received.
  std::string RequestURI() const;
  const std::string& Body() const { return request_.body; }
  // The address of the connected peer; forwarding headers are not trusted.
  const std::string& ClientIP() const { return request_.remoteAddr; }
  // First value of a request header, or the empty text.
  std::string GetHeader(std::string_view name) const { return request_.headers.Get(name); }
  bool HasHeader(std::string_view name) const { return request_.headers.Has(name); }
  const Headers& RequestHeaders() const { return request_.headers; }

  // Value of the first cookie of that name, query-unescaped when it decodes, else as sent:
  // the counterpart of the escaping SetCookie(name, value, ...).
  std::optional<std::string> Cookie(std::string_view name) const;
  // Value of the first cookie of that name exactly as sent: the counterpart of
  // SetCookie(CookieSpec), which writes the value as given.
  std::optional<std::string> RawCookie(std::string_view name) const;

  // --- query (split at "&" and "=" first, then decoded; "+" is a blank) ---
  const Values& QueryValues() const;
  std::string Query(std::string_view key) const { return QueryValues().First(key); }
  std::optional<std::string> GetQuery(std::string_view key) const { return QueryValues().Get(key); }
  std::vector<std::string> QueryArray(std::string_view key) const { return QueryValues().All(key); }

  // --- posted form: a url-encoded body, or the plain fields of a multipart body ---
  const Values& PostFormValues() const;
  // Whether the body form was read without a malformed pair.
  bool PostFormWellFormed() const;
  std::string PostForm(std::string_view key) const { return PostFormValues().First(key); }
  std::optional<std::string> GetPostForm(std::string_view key) const {
    return PostFormValues().Get(key);
  }
  std::vector<std::string> PostFormArray(std::string_view key) const {
    return PostFormValues().All(key);
  }
  // The first uploaded file posted under name, or nullptr.
  const FormPart* FormFile(std::string_view name) const;
  // Every uploaded file part (parts with a file name), in order.
  std::vector<const FormPart*> FormFiles() const;

  // --- request keys ---
  void Set(std::string key, std::any value);
  const std::any* Get(std::string_view key) const;
  // The value under key when it holds a T, else nullptr.
  template <class T>
  const T* GetAs(std::string_view key) const {
    const std::any* value = Get(key);
    return value ? std::any_cast<T>(value) : nullptr;
  }
  const std::any* Value(std::string_view key) const override { return Get(key); }

  // --- route ---
  // The pattern of the matched route ("/app/show-garden", "/users/:id"), empty when none.
  const std::string& FullPath() const { return fullPath_; }
  std::string Param(std::string_view name) const;
  const PathParams& Params() const { return params_; }
  // A stable name of the handler that serves the matched route ("GET /users/:id").
  const std::string& HandlerName() const { return handlerName_; }

  // --- chain ---
  void Next();
  void Abort();
  void AbortWithStatus(int status);
  bool IsAborted() const;

  // --- answer ---
  // Sets the status; once a body has been written the status no longer changes.
  void Status(int status);
  int StatusCode() const { return response_.status; }
  // Sets a response header (replacing it); an empty value removes it. CR and LF in a value
  // become blanks, other control bytes "%XX", and a field whose name is not a token is
  // dropped, so nothing is split.
  void Header(std::string_view name, std::string_view value);
  void AddHeader(std::string_view name, std::string_view value);
  void String(int status, std::string_view text);
  // json is already-written JSON text.
  void JSON(int status, std::string_view json);
  void Data(int status, std::string_view contentType, std::string_view bytes);
  // The same for a body handed over whole (a rendered page): a response without a body yet
  // takes the text itself rather than a copy of it.
  template <typename S>
    requires std::same_as<S, std::string>
  void Data(int status, std::string_view contentType, S&& bytes) {
    WriteBody(status, contentType, std::move(bytes));
  }
  // A buffer for a body handed over whole: one of the transport's kept buffers, still holding
  // an earlier answer's bytes to be written over and cut to length (goc::RenderOver), or an
  // empty text.
  std::string SpareBody() const;
  void Redirect(int status, std::string_view location);
  void SetCookie(const CookieSpec& cookie);
  // The usual form: the value is query-escaped, an empty path becomes "/".
  void SetCookie(std::string_view name, std::string_view value, int maxAge, std::string_view path,
                 std::string_view domain, bool secure, bool httpOnly,
                 SameSite sameSite = SameSite::Unset);
  // Whether a body has been written.
  bool Written() const { return written_; }
  const Response& Resp() const { return response_; }
  // Drops everything answered so far (a failed request starts its answer afresh).
  void ResetResponse();
  // Keeps the answer as it stands: later status, header and body writes are ignored (an answer
  // whose status went out before a failure is not rewritten by the recovery).
  void SealResponse() { sealed_ = true; }

  // Error texts collected for the access log.
  void AddError(std::string text) { errors_.push_back(std::move(text)); }
  const std::vector<std::string>& Errors() const { return errors_; }

  // --- wiring, used by the engine ---
  void Start(const HandlersChain* handlers, std::string fullPath, PathParams params,
             std::string handlerName);
  Response TakeResponse() { return std::move(response_); }

 private:
  void WriteBody(int status, std::string_view contentType, std::string_view bytes);
  void WriteBody(int status, std::string_view contentType, std::string&& bytes);
  void ParseFormOnce() const;

  static constexpr std::ptrdiff_t kAbortIndex = PTRDIFF_MAX / 2;

  Request request_;
  Response response_;
  bool written_ = false;
  bool sealed_ = false;
  std::map<std::string, std::any, std::less<>> keys_;
  const HandlersChain* handlers_ = nullptr;
  std::ptrdiff_t index_ = -1;
  std::string fullPath_;
  PathParams params_;
  std::string handlerName_;
  std::vector<std::string> errors_;
  mutable std::optional<Values> query_;
  mutable std::optional<Values> form_;
  mutable bool formWellFormed_ = true;
};

}  // namespace engine
