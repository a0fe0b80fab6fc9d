#pragma once

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace web_server {

// The server made by Setup and the port it listens on (empty until Setup decides it).
struct WebServerData {
  std::shared_ptr<httplib::Server> Server;
  std::string Port;
};

}  // namespace web_server
