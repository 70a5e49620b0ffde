#pragma once

#include "xml/tag.h"

namespace Common::Registry {

// Three versions of one key or value. Null where it is absent.
struct MergeItem {
  const XmlTag* original = nullptr;  // As it was loaded.
  const XmlTag* edited = nullptr;
  const XmlTag* on_disk = nullptr;  // As other writers have left it since.
};

// Fills `result` with the entries of `key` that neither side deleted: the values and then the subkeys, each in the
// order of their names. A value that was edited keeps that edit, and any other is taken from the disk.
// What is no named key or value is dropped, and of namesakes the last one counts.
void MergeForWrite(const MergeItem& key, XmlTag& result);

}  // namespace Common::Registry
