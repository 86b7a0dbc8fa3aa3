// Counts of the changes to element trees, over every tree of the process. A cache over a tree
// that found the tree unchanged at one count need not look again while the count stays.
//
// ChildListGeneration counts the changes to child lists: every element implementation calls
// NoteChildListChange whenever it adds or removes a child.
//
// AttributeGeneration counts the changes to the attributes of elements in a tree (an element
// with a parent or with children) and the elements entering a tree (AddChild: their attributes
// join it). An element on its own (the reader's scratch element, a neutral element made for an
// answer) counts nothing until it is added, so reading a file costs no count per attribute: a new
// tree is new to every cache.
#pragma once

#include <cstdint>

namespace lnx {

std::uint64_t ChildListGeneration();
void NoteChildListChange();

std::uint64_t AttributeGeneration();
void NoteAttributeChange();

}  // namespace lnx
