#pragma once

#include <string>
#include <utility>

#include "agent/services.h"

namespace Host {

// Sends requests to the service at a URL; without one, prints them. A request that cannot be sent throws.
class CoreClient final : public KavecoreClient::Client, public AppAware::Services {
 public:
  explicit CoreClient(std::string service_url) : service_url_(std::move(service_url)) {}

  Client* GetClient() override { return this; }
  std::string GetAgentId() const override { return "webcp-host"; }
  KavecoreClient::Response SendRequest(const std::string& method, const KavecoreClient::Request& request,
                                       const KavecoreClient::RequestOptions& options, std::uintptr_t) const override;

  bool AnyRefused() const { return any_refused_; }

 private:
  std::string service_url_;
  mutable bool any_refused_ = false;
};

}  // namespace Host
