#pragma once

#include <memory>

#include "xml/input.h"
#include "xml/tag.h"

namespace Xml {

// Builds in `root` the tree of the text XML that `input` holds. False unless all of it is one document.
bool ParseDocument(Input& input, std::unique_ptr<XmlTag>& root);

}  // namespace Xml
