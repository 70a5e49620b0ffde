#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "agent/addon.h"
#include "agent/host_addon.h"
#include "base/non_copyable.h"
#include "support/fake_dir.h"

// The agent's side, for tests, fuzz targets and benchmarks. fake_agent.cpp also defines the logging library.
namespace Testing {

// Collects what the calling thread logs while it lives. Lines are "<level> <line of the site> <text>" for the default
// log and "<level> <log name> <text>" for the others.
class LogCapture : Common::NonCopyable {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> lines;
  std::string last_site;  // "<file> <function>" of the latest line tag.
};

class FakeRegistrar final : public AddonRegistrar {
 public:
  void Register(std::unique_ptr<Core::Addon>& addon) override;

  AppAware::HostAddon& CPanel() { return *Common::CastTo<AppAware::HostAddon>(*addons.at(0)); }
  AppAware::HostAddon& Plesk() { return *Common::CastTo<AppAware::HostAddon>(*addons.at(1)); }

  std::vector<std::unique_ptr<Core::Addon>> addons;
};

class FakeClient final : public KavecoreClient::Client, public AppAware::Services {
 public:
  struct Sent {
    std::string method;
    KavecoreClient::Request request;
    KavecoreClient::RequestOptions options;

    std::string Body() const { return {request.body.begin(), request.body.end()}; }
  };

  Client* GetClient() override { return this; }
  std::string GetAgentId() const override { return "agent"; }
  KavecoreClient::Response SendRequest(const std::string& method, const KavecoreClient::Request& request,
                                       const KavecoreClient::RequestOptions& options, std::uintptr_t) const override;

  std::int64_t status = 200;  // The answer's body is "answer". With a negative status the client throws.
  mutable std::vector<Sent> sent;
};

// A guest whose only directory is the one that holds the logs.
class FakeGuest final : public AppAware::GuestSystem {
 public:
  std::unique_ptr<rio_dir> OpenDirectory(const String& path) override;
  AppAware::GuestOsInfo GetOsInfo() override { return {os_kind}; }

  void Put(const String& name, std::string content);

  std::uint32_t os_kind = 3;
  FakeFolder logs;
};

}  // namespace Testing
