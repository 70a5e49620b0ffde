#pragma once

#include "por/core/view.h"

// Each comparison gives -1 when the left comes first, 1 when the right does, and else 0.
namespace Por::Util {

// By `CompareValues`, then by `CompareTraits`; 0 for one and the same object.
//
// This is no strict weak order. NaN comes after every double from either side, and composites can form a cycle:
// {a, c} < {b} < {c} < {a, c}. Callers may rely on those results, so they stay. Never hand `Less` to `std::sort`, or to
// any other algorithm that needs a strict weak order to stay in bounds.
int Compare(const View::Unit& left, const View::Unit& right);
bool Less(const View::Unit& left, const View::Unit& right);

// By kind, and within a kind: numbers by value, blobs, GUIDs and strings lexicographically, errors by `CompareErrors`.
int CompareValues(const View::Unit& left, const View::Unit& right);

// By size, then element by element.
int CompareArrays(const View::ArrayValue& left, const View::ArrayValue& right);

// By the least name that each has and the other lacks, where none is the empty name; then property by property.
int CompareComposites(const View::CompositeValue& left, const View::CompositeValue& right);

// By the least trait that each has and the other lacks, where none comes first.
int CompareTraits(const View::Unit& left, const View::Unit& right);

}  // namespace Por::Util
