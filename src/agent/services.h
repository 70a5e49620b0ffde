#pragma once

#include "agent/core_client.h"

namespace AppAware {

class Services {
 public:
  virtual ~Services() = default;
  virtual void Reserved2() {}
  virtual void Reserved3() {}
  virtual void Reserved4() {}
  virtual void Reserved5() {}
  virtual void Reserved6() {}
  virtual void Reserved7() {}

  // The agent owns the client. It may be null.
  virtual KavecoreClient::Client* GetClient() = 0;
};

}  // namespace AppAware
