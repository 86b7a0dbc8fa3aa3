/*
 * On first use, creates a test element and probes how the shared pointer and its owner (control
 * block) are laid out, and where inside an element the self weak pointer keeps its owner. From
 * that it answers which owner a pointer uses, which owner an element names for itself, and whether
 * every other owner in an arena is held exactly once. When a probe check fails, Known() is false;
 * OthersHeldOnce and the element's link test then answer no.
 */
#include "lenex/qb_xml_owners.h"

#include <cstring>
#include <memory>

#include "lenex/qb_xml_arena.h"
#include "lenex/qb_xml_element.h"

namespace lnx::owners {

namespace {
const void* FirstWord(const void* object) {
  const void* word;
  std::memcpy(&word, object, sizeof word);
  return word;
}
const void* SecondWord(const void* object) { return FirstWord(static_cast<const char*>(object) + sizeof(void*)); }
int CountAt(const void* owner, std::size_t which) {
  // Reads the two int counts that follow the owner's first word, use then weak, as atomics because
  // other threads may change them.
  auto* counts = reinterpret_cast<const int*>(static_cast<const char*>(owner) + sizeof(void*));
  return __atomic_load_n(counts + which, __ATOMIC_RELAXED);
}
int UseCount(const void* owner) { return CountAt(owner, 0); }
int WeakCount(const void* owner) { return CountAt(owner, 1); }

struct Layout {
  bool known = false;
  std::size_t ownOffset = 0;  // where in an element the owner of its weak pointer to itself lies
};

Layout Probe() {
  static_assert(sizeof(TQbXmlElementPtr) == 2 * sizeof(void*));
  static_assert(sizeof(std::weak_ptr<IQbXmlElement>) == 2 * sizeof(void*));
  Layout layout;
  auto element = std::make_shared<TQbXmlElement>(kTextAtom, 0);
  TQbXmlElementPtr one = element;
  const void* owner = SecondWord(&one);
  // Two pointers share one element, so the owner must be non-null and report both uses.
  if (!owner || one.use_count() != 2) return layout;
  element.reset();
  // One shared pointer and the weak pointer every element keeps to itself.
  if (UseCount(owner) != 1 || WeakCount(owner) != 2) return layout;
  TQbXmlElementPtr two = one;
  std::weak_ptr<IQbXmlElement> weak = one;
  if (UseCount(owner) != 2 || two.use_count() != 2 || WeakCount(owner) != 3) return layout;
  weak.reset();
  two.reset();
  if (UseCount(owner) != 1 || WeakCount(owner) != 2) return layout;
  // The element's weak pointer to itself: a pointer to the element beside one to the owner.
  const char* bytes = reinterpret_cast<const char*>(one.get());
  // Each word-aligned pair inside the element is scanned for the element's address next to the
  // owner; ownOffset is the second word of that pair.
  for (std::size_t at = sizeof(void*); at + 2 * sizeof(void*) <= sizeof(TQbXmlElement); at += sizeof(void*)) {
    const void* words[2];
    std::memcpy(words, bytes + at, sizeof words);
    if (words[0] == one.get() && words[1] == owner) {
      layout.known = true;
      layout.ownOffset = at + sizeof(void*);
      break;
    }
  }
  return layout;
}

const Layout& TheLayout() {
  static const Layout layout = Probe();
  return layout;
}
}  // namespace

bool Known() { return TheLayout().known; }

const void* OwnerOf(const TQbXmlElementPtr& pointer) { return SecondWord(&pointer); }

const void* OwnOwnerOf(const IQbXmlElement& element) {
  const void* owner;
  std::memcpy(&owner, reinterpret_cast<const char*>(&element) + TheLayout().ownOffset, sizeof owner);
  return owner;
}

bool OthersHeldOnce(const TQbXmlArena& arena, const void* kept) {
  const std::size_t size = arena.OwnerBytes();
  // With no probed layout or no owner size, the answer is no.
  if (!Known() || size == 0) return false;
  for (const TQbXmlArena::TSpan& span : arena.OwnerSpans()) {
    for (const char* p = span.begin; p + size <= span.end; p += size) {
      __builtin_prefetch(p + 16 * size);
      if (p == kept || FirstWord(p) == nullptr) continue;  // freed: its table pointer is null
      // Any owner without the counts Probe saw for one pointer plus the self weak pointer is held
      // or watched by something else, so the answer is no.
      if (UseCount(p) != 1 || WeakCount(p) != 2) return false;
    }
  }
  return true;
}

}  // namespace lnx::owners
