#pragma once

#include <string>

#include "xml/tag.h"

namespace Xml {

// Appends `root` as text XML, with `indent` one element or text to a line.
void AppendTree(std::string& out, const XmlTag& root, bool indent);

}  // namespace Xml
