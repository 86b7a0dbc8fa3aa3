#include "lenex/qb_xml_element.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "lenex/qb_xml_arena.h"

namespace lnx {

namespace {
std::uint32_t ReadU32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void WriteU32(char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
}  // namespace

TQbXmlElement::~TQbXmlElement() {
  // Children that outlive their parent (held elsewhere) lose their link to it; the others go
  // here, one at a time, while each is at hand. A large tree does not fit in the caches: the
  // siblings a few places on (element and control block) are fetched while one goes.
  constexpr size_t kAhead = 4;
  const size_t count = children_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const char* next = reinterpret_cast<const char*>(children_[i + kAhead].get());
      __builtin_prefetch(next - 24);
      __builtin_prefetch(next + 40);
    }
    auto& c = children_[i];
    if (c->ParentLink() == this) c->SetParentLink(nullptr);
    c.reset();
  }
  FreeOwned();
}

void TQbXmlElement::FreeOwned() {
  if (capacity_ > 0) std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

size_t TQbXmlElement::Find(TQbAtom name) const {
  const char* data = data_;
  size_t pos = 0, size = size_;
  while (pos < size) {
    if (ReadU32(data + pos) == name) return pos;
    pos += kHeader + ReadU32(data + pos + 4);
  }
  return kNotFound;
}

std::string_view TQbXmlElement::AttributeView(TQbAtom name) const {
  size_t pos = Find(name);
  if (pos == kNotFound) return {};
  return std::string_view(data_ + pos + kHeader, ReadU32(data_ + pos + 4));
}

char* TQbXmlElement::Grow(std::size_t bytes) {
  std::size_t needed = size_ + bytes;
  if (capacity_ > 0 && needed <= capacity_) return data_;
  std::size_t capacity = std::max<std::size_t>({needed, 2 * std::size_t{capacity_}, 32});
  auto* data = static_cast<char*>(std::malloc(capacity));
  if (!data) throw std::bad_alloc();
  if (size_ > 0) std::memcpy(data, data_, size_);
  if (capacity_ > 0) std::free(data_);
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
  size_t pos = Find(name);
  if (pos == kNotFound) {
    if (!value.empty()) AppendAttribute(name, value);
    return;
  }
  size_t oldLen = ReadU32(data_ + pos + 4);
  size_t oldEnd = pos + kHeader + oldLen;
  if (value.empty()) {
    char* data = Grow(0);
    std::memmove(data + pos, data + oldEnd, size_ - oldEnd);
    size_ -= static_cast<std::uint32_t>(kHeader + oldLen);
    return;
  }
  char* data = Grow(value.size() > oldLen ? value.size() - oldLen : 0);
  std::memmove(data + pos + kHeader + value.size(), data + oldEnd, size_ - oldEnd);
  WriteU32(data + pos + 4, static_cast<std::uint32_t>(value.size()));
  std::memcpy(data + pos + kHeader, value.data(), value.size());
  size_ = static_cast<std::uint32_t>(size_ - oldLen + value.size());
}

void TQbXmlElement::AppendAttribute(TQbAtom name, std::string_view value) {
  std::size_t needed = kHeader + value.size();
  char* data = std::size_t{capacity_} >= size_ + needed ? data_ : Grow(needed);
  WriteU32(data + size_, name);
  WriteU32(data + size_ + 4, static_cast<std::uint32_t>(value.size()));
  std::memcpy(data + size_ + kHeader, value.data(), value.size());
  size_ += static_cast<std::uint32_t>(kHeader + value.size());
}

void TQbXmlElement::AdoptAttributesOf(TQbXmlElement& scratch, TQbXmlArena* arena) {
  if (size_ == 0 && arena) {
    data_ = static_cast<char*>(arena->Allocate(scratch.size_, 1));
    std::memcpy(data_, scratch.data_, scratch.size_);
    size_ = scratch.size_;
  } else {
    const char* s = scratch.data_;
    for (size_t pos = 0; pos < scratch.size_; pos += kHeader + ReadU32(s + pos + 4))
      SetAttribute(ReadU32(s + pos), std::string_view(s + pos + kHeader, ReadU32(s + pos + 4)));
  }
  scratch.size_ = 0;  // the scratch keeps its capacity for the next tag
}

std::vector<TQbAtom> TQbXmlElement::AttributeAtoms() const {
  std::vector<TQbAtom> atoms;
  for (size_t pos = 0; pos < size_; pos += kHeader + ReadU32(data_ + pos + 4)) atoms.push_back(ReadU32(data_ + pos));
  return atoms;
}

TQbXmlElementPtr TQbXmlElement::AddChild(TQbXmlElementPtr child) {
  if (!child) return child;
  child->SetParentLink(this);
  children_.push_back(child);
  return child;
}

void TQbXmlElement::AdoptChildren(TQbXmlElementPtr* first, TQbXmlElementPtr* last) {
  children_.reserve(children_.size() + static_cast<size_t>(last - first));
  for (; first != last; ++first) {
    (*first)->SetParentLink(this);
    children_.push_back(std::move(*first));
  }
}

void TQbXmlElement::RemoveChildAt(int index) {
  if (index < 0 || index >= static_cast<int>(children_.size())) return;
  auto it = children_.begin() + index;
  if ((*it)->ParentLink() == this) (*it)->SetParentLink(nullptr);
  children_.erase(it);
}

TQbXmlElementPtr TQbXmlElement::Clone(bool deep) const {
  auto copy = std::make_shared<TQbXmlElement>(name_, line_);
  if (size_ > 0) {
    std::memcpy(copy->Grow(size_), data_, size_);
    copy->size_ = size_;
  }
  if (deep)
    for (const auto& c : children_) copy->AddChild(c->Clone(true));
  return copy;
}

TQbXmlElementPtr NewXmlElement(TQbAtom name, int line) { return std::make_shared<TQbXmlElement>(name, line); }
TQbXmlElementPtr NewXmlElement(std::string_view name, int line) { return NewXmlElement(AtomOf(name), line); }

}  // namespace lnx
