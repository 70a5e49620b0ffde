#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <json/reader.h>
#include <json/value.h>

namespace Testing {

// The tree that `reader` leaves of `line`, read as the events report reads a line, whether the line parses or not.
inline Json::Value TreeOf(Json::Reader& reader, std::string_view line) {
  Json::Value tree;
  try {
    reader.parse(line.data(), line.data() + line.size(), tree, /*collectComments=*/false);
  } catch (const Json::Exception&) {
    // What was built before the reader gave up stays.
  }
  return tree;
}

// The values of a tree, names of members included.
inline std::size_t ValuesOf(const Json::Value& root) {
  std::size_t values = 0;
  std::vector<const Json::Value*> pending = {&root};
  while (!pending.empty()) {
    const Json::Value& value = *pending.back();
    pending.pop_back();
    values += 1 + (value.isObject() ? value.size() : 0);
    for (const Json::Value& element : value) pending.push_back(&element);
  }
  return values;
}

}  // namespace Testing
