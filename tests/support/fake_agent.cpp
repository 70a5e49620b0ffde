/*
 * Stands in for the agent's logging, registration, client and guest. Log calls end in one function
 * that appends a line to the capture of the calling thread, while the client and the registrar
 * keep what they are given for later inspection. The guest serves files from a map in memory.
 */
#include "support/fake_agent.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "agent/logging.h"

namespace {

// Each thread has its own pointer, so what a thread without a capture logs is dropped.
thread_local Testing::LogCapture* capture = nullptr;

void Note(LogLevel level, const std::string& where, std::string_view text) {
  if (capture)
    capture->lines.push_back(std::to_string(static_cast<int>(level)) + " " + where + " " + std::string(text));
}

std::string Format(const char* format, std::va_list* arguments) {
  char* text = nullptr;
  if (vasprintf(&text, format, *arguments) < 0) throw std::bad_alloc();
  // The temporary owner frees the buffer at the end of this statement, after the returned string
  // has copied it.
  return std::unique_ptr<char, decltype(&std::free)>(text, std::free).get();
}

}  // namespace

void Logging_BuildLineTag(LogLineTag* tag, const char* file, const char* function, std::uint32_t line) {
  if (capture) capture->last_site = std::string(file) + " " + function;
  *tag = {{line}};
}

void Logging_LogWithTag(void*, LogLevel level, const char* format, std::va_list* arguments, LogLineTag tag) {
  Note(level, std::to_string(tag.opaque[0]), Format(format, arguments));
}

void Logging_Log(const char* log_name, LogLevel level, const char* format, std::va_list* arguments) {
  Note(level, log_name, Format(format, arguments));
}

void Logging_LogBuffer(const char* log_name, LogLevel level, const char* bytes, std::size_t count) {
  Note(level, log_name, {bytes, count});
}

namespace Testing {

LogCapture::LogCapture() { capture = this; }

LogCapture::~LogCapture() { capture = nullptr; }

void FakeRegistrar::Register(std::unique_ptr<Core::Addon>& addon) { addons.push_back(std::move(addon)); }

KavecoreClient::Response FakeClient::SendRequest(const std::string& method, const KavecoreClient::Request& request,
                                                 const KavecoreClient::RequestOptions& options, std::uintptr_t) const {
  // A negative status throws before the request is recorded, so sent holds only answered requests.
  // A status such as 500 is returned like a success, with the same body.
  if (status < 0) throw std::runtime_error("no connection");
  sent.push_back({method, request, options});
  constexpr std::string_view kAnswer = "answer";
  return {{}, {kAnswer.begin(), kAnswer.end()}, status, {}};
}

std::unique_ptr<rio_dir> FakeGuest::OpenDirectory(const String& path) {
  // The path must match exactly. Each directory refers to the guest's own map, so a removal
  // through one shows in all.
  return path == u"/opt/Vostrel" ? std::make_unique<FakeDir>(logs) : nullptr;
}

void FakeGuest::Put(const String& name, std::string content) {
  // The closure owns the content, and each opening builds a new file at its start, so readers
  // don't share a position.
  logs[name] = [content = std::move(content)] { return MemoryFileWith(content); };
}

}  // namespace Testing
