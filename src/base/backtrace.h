#pragma once

#include <cstddef>
#include <cstdint>

namespace Common {

struct BacktraceRequest {
  std::uint32_t max_frames;
  // Gets one readable line for each frame, the innermost first. False ends the trace.
  bool (*sink)(std::size_t index, const char* line, void* context);
  void* context;
};

// Hands the calling thread's stack to the sink. False when no frame could be taken, else the sink's last answer.
bool FormatBacktrace(const BacktraceRequest& request);

}  // namespace Common
