// How shared pointers hold the elements of an arena tree. The standard library tells a shared
// pointer's use count only; the end of a tree (TQbXmlElement) must also know which owner (control
// block) a pointer shares, which owner is an element's own, and how many weak pointers an owner
// has. These are read from the library's layout: the owner's address beside the element's in a
// shared pointer (and in the weak pointer an element keeps to itself), and the owner's table
// pointer, use count and weak count. The layout is checked once against what the standard calls
// answer; where it does not match, Known() is false and nothing else here may be used.
#pragma once

#include <cstddef>

#include "lenex/model/qb_xml_element_intf.h"

namespace lnx {

class TQbXmlArena;

namespace owners {

bool Known();
// The owner a shared pointer shares (null for an empty one).
const void* OwnerOf(const TQbXmlElementPtr& pointer);
// The owner of the shared pointers an element was made with.
const void* OwnOwnerOf(const IQbXmlElement& element);
// Whether every live owner of the arena but `kept` has one shared pointer and no weak pointer
// besides the one its element keeps to itself.
bool OthersHeldOnce(const TQbXmlArena& arena, const void* kept);

}  // namespace owners
}  // namespace lnx
