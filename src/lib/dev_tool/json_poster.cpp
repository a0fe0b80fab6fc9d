/*
 * Sends one JSON POST to the development tool and returns its status and body, or the failure that
 * stopped it. ParseBase splits the tool's base address into host and port. PostJson then chains
 * resolve, connect, write and read on its own single-threaded io_context, where each callback
 * starts the next step only on success, and io.run returns once the chain ends.
 */
#include "src/lib/dev_tool/json_poster.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "base/fault/plain_error.hpp"

namespace dev_tool {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

struct Address {
  std::string Host;
  std::string Port;
};

// "http://host:port" with an optional trailing slash; nothing else is a tool address.
bool ParseBase(std::string_view url, Address& out) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) return false;
  url.remove_prefix(kScheme.size());
  if (url.ends_with('/')) url.remove_suffix(1);
  const std::size_t colon = url.rfind(':');
  out.Host = std::string(url.substr(0, colon));
  out.Port = colon == std::string_view::npos ? "80" : std::string(url.substr(colon + 1));
  if (out.Host.size() >= 2 && out.Host.front() == '[' && out.Host.back() == ']') {
    out.Host = out.Host.substr(1, out.Host.size() - 2);
  }
  return !out.Host.empty() && !out.Port.empty() &&
         out.Host.find_first_of("/?#@") == std::string::npos;
}

}  // namespace

PostAnswer PostJson(const std::string& baseUrl, const std::string& target,
                    const std::string& payload, std::chrono::seconds connectTime,
                    std::chrono::seconds readTime) {
  Address address;
  if (!ParseBase(baseUrl, address)) {
    return {0, fault::NewPlain("invalid development tool address " + baseUrl)};
  }
  asio::io_context io;
  asio::ip::tcp::resolver resolver(io);
  beast::tcp_stream stream(io);
  http::request<http::string_body> request(http::verb::post, target, 11);
  request.set(http::field::host, address.Host);
  request.set(http::field::content_type, "application/json");
  request.body() = payload;
  request.prepare_payload();
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  beast::error_code failure;
  // The callbacks capture locals by reference, and every local outlives io.run, which returns only
  // when the chain is done; they are defined last step first so that each can name the next.
  auto onRead = [&](beast::error_code ec, std::size_t) { failure = ec; };
  auto onWrite = [&](beast::error_code ec, std::size_t) {
    if ((failure = ec)) return;
    stream.expires_after(readTime);
    http::async_read(stream, buffer, response, onRead);
  };
  auto onConnect = [&](beast::error_code ec, const asio::ip::tcp::endpoint&) {
    if ((failure = ec)) return;
    // The deadline is reset before the write and again before the read, so each step gets up to
    // readTime; a lapse ends that step with a timeout error.
    stream.expires_after(readTime);
    http::async_write(stream, request, onWrite);
  };
  resolver.async_resolve(address.Host, address.Port,
                         [&](beast::error_code ec, asio::ip::tcp::resolver::results_type found) {
                           if ((failure = ec)) return;
                           stream.expires_after(connectTime);
                           stream.async_connect(found, onConnect);
                         });
  io.run();
  // Any step's error, timeouts included, gives status 0 and the error text; a non-200 status still
  // counts as an answer.
  if (failure) return {0, fault::NewPlain(failure.message())};
  beast::error_code ignored;
  stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  return {static_cast<int>(response.result_int()), nullptr, std::move(response.body())};
}

}  // namespace dev_tool
