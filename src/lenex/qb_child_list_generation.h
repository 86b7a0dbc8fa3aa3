// A count of the changes to child lists, over every element tree of the process. A cache over a
// tree's shape that found the tree unchanged at one count need not look again while the count
// stays. Every element implementation calls NoteChildListChange whenever it adds or removes a
// child.
#pragma once

#include <cstdint>

namespace lnx {

std::uint64_t ChildListGeneration();
void NoteChildListChange();

}  // namespace lnx
