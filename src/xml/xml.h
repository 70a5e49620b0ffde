#pragma once

#include <memory>

#include "file/file.h"
#include "xml/tag.h"

// How many levels of elements a document may have. Deeper ones are neither loaded nor saved.
inline constexpr unsigned kXmlMaxDepth = 1024;

// Both counted from 1. A column is a byte, and tab stops are eight columns apart.
struct XmlPosition {
  unsigned line = 1;
  unsigned column = 1;
};

// Replaces `root` with the document in `file`, which is text XML in UTF-8 or BXML. `position`, unless null, receives
// where reading stopped. A BXML document may have no element, so `root` can be null after success too; after a
// failure it holds as much of the tree as was read.
bool XmlLoad(std::unique_ptr<XmlTag>& root, i_file& file, XmlPosition* position = nullptr);

// Flags of `XmlSave`.
inline constexpr unsigned kXmlIndent = 1;
inline constexpr unsigned kXmlByteOrderMark = 2;
inline constexpr unsigned kXmlNoDeclaration = 4;
inline constexpr unsigned kXmlBinary = 8;  // BXML; the other flags are then ignored.

// Writes the document and flushes the file; a null `root` does neither. Names are written as they are.
// A failure is the file's last error. It is `FileError::NotSupported`, and nothing was written, for a tree that is too
// deep or, in BXML, has an element with more than 255 attributes.
void XmlSave(const XmlTag* root, o_file& file, unsigned flags);
