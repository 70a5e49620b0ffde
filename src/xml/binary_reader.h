#pragma once

#include <memory>
#include <string>
#include <vector>

#include "xml/bxml.h"
#include "xml/tag.h"

// Builds in `root` the tree that the events describe. Narrow texts are dropped, and an attribute that comes twice keeps
// its first value.
class binary_reader final : public xml_reader_interface {
 public:
  explicit binary_reader(std::unique_ptr<XmlTag>& root) : root_(root) {}

  void BeginDocument() override;
  void EndDocument() override;
  void StartTag(const std::string& name) override;
  void EndTag() override;
  void Attribute(const std::string& name, const String& value) override;
  void Text(const String& text) override;

 private:
  // Asserts that there is an open element.
  bool IsInElement(int line) const;

  std::unique_ptr<XmlTag>& root_;
  std::vector<XmlTag*> tag_stack_;
};
