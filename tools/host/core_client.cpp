#include "core_client.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <curl/curl.h>

namespace Host {
namespace {

using KavecoreClient::Request;
using KavecoreClient::RequestOptions;
using KavecoreClient::Response;

// This client takes two of a request's settings as time limits in seconds.
constexpr std::size_t kConnectTimeout = 1;
constexpr std::size_t kTotalTimeout = 2;

Response Print(const std::string& method, const Request& request) {
  std::cout << "  " << method << ' ' << request.path << '\n';
  for (const auto& [name, value] : request.headers) std::cout << "  " << name << ": " << value << '\n';
  std::cout << "  " << std::string_view(request.body.data(), request.body.size());
  Response response;
  response.status = 200;
  return response;
}

std::size_t AppendToBody(const char* bytes, std::size_t /*one*/, std::size_t count, Response* response) {
  response->body.insert(response->body.end(), bytes, bytes + count);
  return count;
}

Response Send(const std::string& method, const std::string& url, const Request& request,
              const RequestOptions& options) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw std::runtime_error("cannot start libcurl");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
  for (const auto& [name, value] : request.headers) {
    headers.reset(curl_slist_append(headers.release(), std::string(name).append(": ").append(value).c_str()));
  }

  Response response;
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_CUSTOMREQUEST, method.c_str());
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_POSTFIELDS, request.body.data());
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  set(CURLOPT_CONNECTTIMEOUT, long{options.settings[kConnectTimeout]});
  set(CURLOPT_TIMEOUT, long{options.settings[kTotalTimeout]});
  set(CURLOPT_WRITEFUNCTION, AppendToBody);
  set(CURLOPT_WRITEDATA, &response);
  if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
    throw std::runtime_error("cannot send to " + url + ": " + curl_easy_strerror(result));
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
  std::cout << "  " << method << ' ' << url << ": " << response.status << '\n';
  return response;
}

}  // namespace

Response CoreClient::SendRequest(const std::string& method, const Request& request, const RequestOptions& options,
                                 std::uintptr_t) const {
  if (service_url_.empty()) return Print(method, request);
  const std::string base = service_url_.substr(0, service_url_.find_last_not_of('/') + 1);
  Response response = Send(method, base + request.path, request, options);
  if (!response.Succeeded()) any_refused_ = true;
  return response;
}

}  // namespace Host
