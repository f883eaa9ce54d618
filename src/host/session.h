// The host's session library.
#pragma once

#include <string_view>

#include "host/model_access.h"

class qzISession : public zorIObject {
 public:
  // Both return a status, 0 for success.
  static int GetHandle(qzISession*& session);
  virtual int PostMessageToLog(std::string_view text) = 0;  // one line
};
