// TQbXmlElement: the element of the document tree.
//
// Attributes are packed into one byte buffer as [atom: 2 bytes][length: 2 bytes][value bytes]
// (a longer header where either does not fit), in stored order. Elements have a handful of short attributes, so a
// linear scan over one contiguous buffer is the cheapest lookup and keeps a large meet small in memory.
//
// An element of a loaded tree lives in the tree's arena (TQbXmlArena) together with its child
// list and attribute bytes; the first change of its attributes moves them to the heap. When an
// element goes, the elements of its arena below it that nothing else holds are let go of
// without a destructor call each: their memory goes with the arena.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "lenex/model/qb_xml_element_intf.h"
#include "lenex/qb_child_list_generation.h"

namespace lnx {

class TQbXmlArena;

class TQbXmlElement final : public IQbXmlElement {
 public:
  // `arena`: the arena this element is made in by NewXmlElementIn, which its child list and
  // attribute bytes are cut from; none for an element on the heap.
  TQbXmlElement(TQbAtom name, int line, TQbXmlArena* arena = nullptr)
      : capacity_(0), inArena_(arena != nullptr), name_(name), line_(line) {}
  ~TQbXmlElement() override;
  TQbXmlElement(const TQbXmlElement&) = delete;
  TQbXmlElement& operator=(const TQbXmlElement&) = delete;

  using IQbXmlElement::HasAttribute;
  using IQbXmlElement::SetAttribute;

  TQbAtom NameAtom() const override { return name_; }
  int GetLine() const override { return line_; }
  std::string_view AttributeView(TQbAtom name) const override;
  bool HasAttribute(TQbAtom name) const override { return Find(name) != kNotFound; }
  void SetAttribute(TQbAtom name, std::string_view value) override;
  std::vector<TQbAtom> AttributeAtoms() const override;
  void VisitAttributes(const std::function<void(TQbAtom, std::string_view)>& visit) const override;
  const TQbXmlElementList& Children() const override { return children_; }
  IQbXmlElement* ParentLink() const override { return parent_; }
  void SetParentLink(IQbXmlElement* parent) override { parent_ = parent; }
  TQbXmlElementPtr AddChild(TQbXmlElementPtr child) override;
  void RemoveChildAt(int index) override;
  TQbXmlElementPtr Clone(bool deep) const override;

  // Takes over every attribute of a scratch element (as if set one by one) and empties it. The
  // reader gathers a start tag's attributes in a scratch element and hands them over once: into
  // the arena when this element has none yet.
  void AdoptAttributesOf(TQbXmlElement& scratch, TQbXmlArena* arena);
  bool HasNoAttributes() const { return size_ == 0; }
  // SetAttribute for an attribute the caller knows the element does not have, on an element
  // outside any tree (the reader's scratch element): it counts no change (AttributeGeneration),
  // which keeps the count off the reader's path.
  void AppendNewAttribute(TQbAtom name, std::string_view value) {
    assert(!parent_ && children_.empty());
    if (!value.empty()) AppendAttribute(name, value);
  }
  // Appends children whose parent link names this element already: the reader's last step for
  // an element, with its complete child list (so the list is allocated at its exact size). The
  // children are elements the reader made in this element's arena (and linked to it when it made
  // them); the reader notes the change of the child lists once for the whole tree
  // (NoteChildListChange).
  void AdoptChildren(TQbXmlElementPtr* first, TQbXmlElementPtr* last);

 private:
  std::string_view Bytes() const { return {data_, size_}; }
  // Counts a change of this element's attributes when it is part of a tree (see
  // AttributeGeneration); an element on its own counts when it is added.
  void NoteIfInTree() const {
    if (parent_ || !children_.empty()) NoteAttributeChange();
  }
  // Room for `bytes` more on the heap, moving arena bytes there first.
  char* Grow(std::size_t bytes);
  void AppendAttribute(TQbAtom name, std::string_view value);
  void FreeOwned();
  // The arena of this element, its child list and attribute bytes (none on the heap).
  TQbXmlArena* Arena() const;
  // Whether `child` is an element of `arena` referenced through its own owner (a link).
  static bool IsLinkIn(const TQbXmlElementPtr& child, const TQbXmlArena& arena);
  // Tells this element's arena of a reference added to (+1) or taken from (-1) the child list.
  void CountReference(const TQbXmlElementPtr& child, std::ptrdiff_t sign) const;
  // The end of a whole tree: when every other element of this element's arena is held once, by
  // a link in the child list of an element of the arena, and those lists reference nothing else,
  // all of them go with this one without a destructor call each (their child lists and attribute
  // bytes lie in the arena too) and the arena goes after this element's owner. An element that
  // goes while its tree stays costs a comparison of two counts.
  bool EndTreeAtOnce();
  // Lets go of every child, one by one.
  void ReleaseChildren();
  // The usual end of a child's reference: the child keeps no link to a parent that goes.
  static void LetGo(TQbXmlElementPtr& child, const IQbXmlElement* parent);

  static constexpr size_t kNotFound = static_cast<size_t>(-1);
  size_t Find(TQbAtom name) const;  // offset of the entry's header, or kNotFound

  char* data_ = nullptr;  // the attribute bytes: owned when capacity_ > 0, else in an arena
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ : 31;
  std::uint32_t inArena_ : 1;
  TQbXmlElementList children_;
  IQbXmlElement* parent_ = nullptr;
  TQbAtom name_;
  int line_;
};

// An element made in the arena together with its owner (std::allocate_shared), its child list
// and attribute bytes too (cut from the arena as they grow).
TQbXmlElementPtr NewXmlElementIn(TQbXmlArena& arena, TQbAtom name, int line = 0);
TQbXmlElementPtr NewXmlElementIn(TQbXmlArena& arena, std::string_view name);

}  // namespace lnx
