#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace KavecoreClient {

using StringMap = std::map<std::string, std::string>;

// Two callables of the agent's, which the module leaves empty.
using ReservedCallbacks = std::array<std::function<void()>, 2>;

struct Request {
  std::string path;
  StringMap headers;
  std::vector<char> body;
  StringMap reserved{};
  ReservedCallbacks callbacks{};
};

struct RequestOptions {
  std::array<std::uint32_t, 4> settings;  // Their meaning belongs to the client.
  ReservedCallbacks callbacks{};
};

struct Response {
  bool Succeeded() const { return status >= 200 && status <= 299; }

  StringMap headers;
  std::vector<char> body;
  std::int64_t status = 0;
  std::string text;
};

// The agent's client of its agent-core service. Its operations may throw.
class Client {
 public:
  virtual ~Client() = default;
  virtual void Reserved2() {}
  virtual void Reserved3() {}
  virtual void Reserved4() {}
  virtual void Reserved5() {}
  virtual void Reserved6() {}

  virtual std::string GetAgentId() const = 0;

  virtual void Reserved8() {}
  virtual void Reserved9() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  virtual void Reserved20() {}
  virtual void Reserved21() {}
  virtual void Reserved22() {}
  virtual void Reserved23() {}
  virtual void Reserved24() {}
  virtual void Reserved25() {}

  virtual Response SendRequest(const std::string& method, const Request& request, const RequestOptions& options,
                               std::uintptr_t reserved) const = 0;
};

}  // namespace KavecoreClient
