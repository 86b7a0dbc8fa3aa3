/*
 * Implements the document tree's element. Attributes are packed entries, each a header followed by
 * its value, in one byte buffer that is scanned linearly. Children are shared pointers held in a
 * list. An element made in an arena cuts its attribute bytes and its child list from that arena,
 * and reports each child added or removed either as a link (an element of the same arena held
 * through its own owner) or as a foreign reference. The destructor uses those two counts and
 * owners::OthersHeldOnce to decide whether the whole tree below can go with the arena, or whether
 * children must be released one by one.
 */
#include "lenex/qb_xml_element.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <typeinfo>

#include "lenex/qb_child_list_generation.h"
#include "lenex/qb_xml_arena.h"
#include "lenex/qb_xml_owners.h"

namespace lnx {

namespace {
// Reads go through memcpy so that an entry at any byte offset loads without an aligned access;
// byte order is the host's, the same as the writers use.
std::uint32_t ReadU32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void WriteU32(char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
std::uint16_t ReadU16(const char* p) {
  std::uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
void WriteU16(char* p, std::uint16_t v) { std::memcpy(p, &v, 2); }

// An attribute's header: [atom: 2 bytes][length: 2 bytes], or, for an atom or length that does
// not fit, the mark 0xFFFF followed by [filler: 2][atom: 4][length: 4].
constexpr std::uint16_t kLongMark = 0xFFFF;
constexpr size_t kShortHeader = 4, kLongHeader = 12;

// One decoded attribute entry: header is 4 or 12 bytes, and Size() is the whole entry, which is
// the step to the next entry in every scan.
struct Entry {
  TQbAtom atom;
  size_t header;
  size_t length;
  size_t Size() const { return header + length; }
};

Entry ReadEntry(const char* p) {
  std::uint16_t atom = ReadU16(p);
  // Example on a little-endian host: bytes 07 00 03 00 give atom 7, header 4 and length 3, so the
  // entry spans 7 bytes including its value.
  if (atom != kLongMark) return {atom, kShortHeader, ReadU16(p + 2)};
  return {ReadU32(p + 4), kLongHeader, ReadU32(p + 8)};
}

size_t HeaderFor(TQbAtom atom, size_t length) {
  // An atom or length equal to 0xFFFF also takes the long form, because a short atom of 0xFFFF
  // would read back as the mark. An atom of 65535 or a 70000-byte value gives 12.
  return atom < kLongMark && length < kLongMark ? kShortHeader : kLongHeader;
}

void WriteHeader(char* p, TQbAtom atom, size_t length) {
  if (HeaderFor(atom, length) == kShortHeader) {
    WriteU16(p, static_cast<std::uint16_t>(atom));
    WriteU16(p + 2, static_cast<std::uint16_t>(length));
  } else {
    WriteU16(p, kLongMark);
    // The filler is written as zero; ReadEntry and Find skip it.
    WriteU16(p + 2, 0);
    WriteU32(p + 4, atom);
    // The length fits 32 bits, because Grow keeps every buffer below 2^31 bytes.
    WriteU32(p + 8, static_cast<std::uint32_t>(length));
  }
}

}  // namespace

TQbXmlElement::~TQbXmlElement() {
  // The whole arena tree is dropped in one step when possible; only when that is refused are
  // children released one by one. Attribute bytes are freed after either path.
  if (!EndTreeAtOnce()) ReleaseChildren();
  FreeOwned();
}

TQbXmlArena* TQbXmlElement::Arena() const { return inArena_ ? TQbXmlArena::Of(this) : nullptr; }

bool TQbXmlElement::IsLinkIn(const TQbXmlElementPtr& child, const TQbXmlArena& arena) {
  const IQbXmlElement* e = child.get();
  // The child counts as a link only when it is exactly a TQbXmlElement, made in this same arena,
  // and reached through the owner its own self weak pointer names. A null child or an unprobed
  // layout gives false.
  if (!e || !owners::Known() || typeid(*e) != typeid(TQbXmlElement)) return false;
  if (!static_cast<const TQbXmlElement*>(e)->inArena_ || TQbXmlArena::Of(e) != &arena) return false;
  return owners::OwnerOf(child) == owners::OwnOwnerOf(*e);
}

void TQbXmlElement::CountReference(const TQbXmlElementPtr& child, std::ptrdiff_t sign) const {
  // Heap elements count nothing. In an arena, the sign goes to the link count when IsLinkIn holds
  // and to the foreign count otherwise.
  if (TQbXmlArena* arena = Arena()) {
    if (IsLinkIn(child, *arena))
      arena->CountReferences(sign, 0);
    else
      arena->CountReferences(0, sign);
  }
}

bool TQbXmlElement::EndTreeAtOnce() {
  TQbXmlArena* arena = Arena();
  // Cheap refusals come first: a heap element, any foreign reference, or a number of live owners
  // other than links plus one (this element's own owner, which no link holds). Example: 1000 live
  // owners with 999 links pass.
  if (!arena || arena->ForeignReferences() != 0 || arena->LiveOwners() != arena->Links() + 1) return false;
  const void* own = owners::OwnOwnerOf(*this);
  // Every other owner must show the counts of exactly one shared pointer (its link) plus its self
  // weak pointer, so nothing outside the tree keeps an element alive.
  if (!owners::OthersHeldOnce(*arena, own)) return false;
  // The old list is overwritten, not destroyed, so its storage stays in the arena and none of its
  // shared pointers drops a count or runs a destructor.
  new (&children_) TQbXmlElementList();  // the references go with their elements, uncounted
  arena->ForgetOtherOwners();
  return true;
}

void TQbXmlElement::LetGo(TQbXmlElementPtr& child, const IQbXmlElement* parent) {
  // Only a parent link that still names this parent is cleared, since the child may have been
  // added elsewhere since.
  if (child.use_count() > 1 && child->ParentLink() == parent) child->SetParentLink(nullptr);  // it outlives us
  child.reset();
}

void TQbXmlElement::ReleaseChildren() {
  TQbXmlArena* arena = Arena();
  TQbXmlArena::TListUse lists(arena);
  // A large tree does not fit in the caches: the siblings a few places on are fetched while one
  // goes.
  constexpr std::size_t kAhead = 4;
  // n is read once; the prefetch reaches kAhead places past the child being released.
  for (std::size_t i = 0, n = children_.size(); i < n; ++i) {
    if (i + kAhead < n) {
      const char* next = reinterpret_cast<const char*>(children_[i + kAhead].get());
      // Fetches the start of the element and the bytes 64 further on.
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
    }
    TQbXmlElementPtr& c = children_[i];
    // The -1 mirrors the +1 from AddChild or AdoptChildren, so the arena's counts keep matching
    // what the lists hold.
    if (arena) CountReference(c, -1);
    LetGo(c, this);
  }
  // Swapping with an empty list gives back the storage, not just the size; the null pointers left
  // by LetGo go with it.
  TQbXmlElementList().swap(children_);
}

void TQbXmlElement::FreeOwned() {
  // Only heap buffers are freed. Arena buffers, including bytes copied in by AdoptAttributesOf
  // with capacity_ 0, go with the arena.
  if (capacity_ > 0 && !inArena_) std::free(data_);
  data_ = nullptr;
  size_ = 0;
  capacity_ = 0;
}

// Find compares the atom before decoding the length, stepping header plus length each time.
// Example: with entries of 7 and 9 bytes, looking up the second entry's atom returns 7.
size_t TQbXmlElement::Find(TQbAtom name) const {
  const char* data = data_;
  size_t pos = 0, size = size_;
  while (pos < size) {
    std::uint16_t atom = ReadU16(data + pos);
    if (atom != kLongMark) {
      if (atom == name) return pos;
      pos += kShortHeader + ReadU16(data + pos + 2);
    } else {
      if (ReadU32(data + pos + 4) == name) return pos;
      pos += kLongHeader + ReadU32(data + pos + 8);
    }
  }
  return kNotFound;
}

std::string_view TQbXmlElement::AttributeView(TQbAtom name) const {
  size_t pos = Find(name);
  // A missing attribute and an empty one give the same empty view, since SetAttribute never stores
  // empty values.
  if (pos == kNotFound) return {};
  Entry e = ReadEntry(data_ + pos);
  // The view points into data_, so it goes stale after any SetAttribute that moves or shifts the
  // bytes.
  return std::string_view(data_ + pos + e.header, e.length);
}

char* TQbXmlElement::Grow(std::size_t bytes) {
  std::size_t needed = size_ + bytes;
  // Bytes adopted into the arena have capacity_ 0, so their first write always copies them, even
  // with Grow(0).
  if (capacity_ > 0 && needed <= capacity_) return data_;
  // The new size is the largest of what is needed, twice the old capacity and 32. Example:
  // capacity 40 with 50 needed gives 80.
  std::size_t capacity = std::max<std::size_t>({needed, 2 * std::size_t{capacity_}, 32});
  // This keeps the capacity within the 31-bit capacity_ field.
  if (capacity >= std::size_t{1} << 31) throw std::bad_alloc();
  // An element of an arena keeps its bytes there (they go with it, see EndTreeAtOnce).
  auto* data = static_cast<char*>(inArena_ ? Arena()->Allocate(capacity, 1) : std::malloc(capacity));
  if (!data) throw std::bad_alloc();
  if (size_ > 0) std::memcpy(data, data_, size_);
  // The old heap buffer is freed only after the copy; an old arena buffer stays in the arena.
  if (capacity_ > 0 && !inArena_) std::free(data_);
  data_ = data;
  capacity_ = static_cast<std::uint32_t>(capacity);
  return data_;
}

void TQbXmlElement::SetAttribute(TQbAtom name, std::string_view value) {
  if (size_ > 0 && value.data() >= data_ && value.data() < data_ + size_) {
    // A value taken from this element: copied first, as the bytes move below.
    std::string copy(value);
    SetAttribute(name, copy);
    return;
  }
  // The change is counted before the bytes change, even when the new value equals the old.
  NoteIfInTree();
  size_t pos = Find(name);
  if (pos == kNotFound) {
    // An empty value means absent, so setting a missing attribute to empty stores nothing.
    if (!value.empty()) AppendAttribute(name, value);
    return;
  }
  Entry old = ReadEntry(data_ + pos);
  size_t oldEnd = pos + old.Size();
  if (value.empty()) {
    // Grow(0) makes the bytes writable with a known capacity, copying arena bytes adopted with
    // capacity_ 0 first.
    char* data = Grow(0);
    std::memmove(data + pos, data + oldEnd, size_ - oldEnd);
    size_ -= static_cast<std::uint32_t>(old.Size());
    return;
  }
  size_t header = HeaderFor(name, value.size());
  size_t newSize = header + value.size();
  // The buffer grows only by the increase. Example: an old entry of 4+5=9 bytes and a new value of
  // 8 bytes make 12, so Grow(3).
  char* data = Grow(newSize > old.Size() ? newSize - old.Size() : 0);
  // The tail moves before the write, so a longer entry does not overwrite the next one and a
  // shorter one closes the gap; memmove handles the overlap.
  std::memmove(data + pos + newSize, data + oldEnd, size_ - oldEnd);
  WriteHeader(data + pos, name, value.size());
  std::memcpy(data + pos + header, value.data(), value.size());
  size_ = static_cast<std::uint32_t>(size_ - old.Size() + newSize);
}

void TQbXmlElement::AppendAttribute(TQbAtom name, std::string_view value) {
  size_t header = HeaderFor(name, value.size());
  std::size_t needed = header + value.size();
  char* data = std::size_t{capacity_} >= size_ + needed ? data_ : Grow(needed);
  WriteHeader(data + size_, name, value.size());
  std::memcpy(data + size_ + header, value.data(), value.size());
  size_ += static_cast<std::uint32_t>(needed);
}

void TQbXmlElement::AdoptAttributesOf(TQbXmlElement& scratch, TQbXmlArena* arena) {
  // This is the reader's fast path: an arena element without attributes takes one exact-size arena
  // copy and keeps capacity_ 0, so FreeOwned leaves it and the next growth copies it out.
  if (size_ == 0 && arena) {
    data_ = static_cast<char*>(arena->Allocate(scratch.size_, 1));
    std::memcpy(data_, scratch.data_, scratch.size_);
    size_ = scratch.size_;
  } else {
    const char* s = scratch.data_;
    // Otherwise each entry goes through SetAttribute, so an atom already present is replaced in
    // place.
    for (size_t pos = 0; pos < scratch.size_;) {
      Entry e = ReadEntry(s + pos);
      SetAttribute(e.atom, std::string_view(s + pos + e.header, e.length));
      pos += e.Size();
    }
  }
  scratch.size_ = 0;  // the scratch keeps its capacity for the next tag
}

std::vector<TQbAtom> TQbXmlElement::AttributeAtoms() const {
  std::vector<TQbAtom> atoms;
  for (size_t pos = 0; pos < size_;) {
    Entry e = ReadEntry(data_ + pos);
    atoms.push_back(e.atom);
    pos += e.Size();
  }
  return atoms;
}

void TQbXmlElement::VisitAttributes(const std::function<void(TQbAtom, std::string_view)>& visit) const {
  // Entries come in stored order. Each view points into the buffer, so visit must not set
  // attributes on this element.
  for (size_t pos = 0; pos < size_;) {
    Entry e = ReadEntry(data_ + pos);
    visit(e.atom, std::string_view(data_ + pos + e.header, e.length));
    pos += e.Size();
  }
}

TQbXmlElementPtr TQbXmlElement::AddChild(TQbXmlElementPtr child) {
  // A null child comes back unchanged with nothing counted. Any earlier parent is not told, so the
  // child can stay in that parent's list.
  if (!child) return child;
  child->SetParentLink(this);
  TQbXmlArena::TListUse lists(Arena());
  children_.push_back(child);
  CountReference(child, 1);
  NoteChildListChange();
  NoteAttributeChange();  // the child's attributes join the tree
  return child;
}

void TQbXmlElement::AdoptChildren(TQbXmlElementPtr* first, TQbXmlElementPtr* last) {
  if (first == last) return;
  TQbXmlArena* arena = Arena();
  TQbXmlArena::TListUse lists(arena);
  if (arena) {  // made in this arena by the reader: links where the owners can be told apart at all
    std::ptrdiff_t count = last - first;
    // Without a probed layout no link can be recognised, so the whole batch counts as foreign.
    // With one, all count as links, as the reader made them in this arena.
    owners::Known() ? arena->CountReferences(count, 0) : arena->CountReferences(0, count);
  }
  // The pointers are moved, so no use count changes and the caller's range is left holding nulls.
  children_.insert(children_.end(), std::make_move_iterator(first), std::make_move_iterator(last));
}

void TQbXmlElement::RemoveChildAt(int index) {
  // An index out of range is ignored.
  if (index < 0 || index >= static_cast<int>(children_.size())) return;
  auto it = children_.begin() + index;
  // The link is cleared only when it names this element, since AddChildrenOf can leave a child
  // listed under two parents.
  if ((*it)->ParentLink() == this) (*it)->SetParentLink(nullptr);
  // The reference is counted while the pointer is still in the list.
  CountReference(*it, -1);
  TQbXmlArena::TListUse lists(Arena());
  children_.erase(it);
  NoteChildListChange();
}

TQbXmlElementPtr TQbXmlElement::Clone(bool deep) const {
  // The copy is always a heap element without a parent, even when this one lives in an arena. Its
  // children are cloned recursively through AddChild, so each gets its parent link and the
  // counters move once per child.
  auto copy = std::make_shared<TQbXmlElement>(name_, line_);
  if (size_ > 0) {
    std::memcpy(copy->Grow(size_), data_, size_);
    copy->size_ = size_;
  }
  if (deep)
    for (const auto& c : children_) copy->AddChild(c->Clone(true));
  return copy;
}

TQbXmlElementPtr NewXmlElementIn(TQbXmlArena& arena, TQbAtom name, int line) {
  TQbXmlArena::TUse use(&arena);
  // The allocator takes no arena argument; the allocation runs while use holds &arena.
  return std::allocate_shared<TQbXmlElement>(TQbXmlArenaAllocator<TQbXmlElement>(), name, line, &arena);
}
TQbXmlElementPtr NewXmlElementIn(TQbXmlArena& arena, std::string_view name) {
  return NewXmlElementIn(arena, AtomOf(name));
}

TQbXmlElementPtr NewXmlElement(TQbAtom name, int line) { return std::make_shared<TQbXmlElement>(name, line); }
TQbXmlElementPtr NewXmlElement(std::string_view name, int line) { return NewXmlElement(AtomOf(name), line); }

}  // namespace lnx
