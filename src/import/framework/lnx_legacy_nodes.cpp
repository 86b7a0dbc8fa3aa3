/*
 * Implements the tree's nodes: attributes are two parallel vectors of numbers and values, parent
 * links are set when a child is appended, and lookups scan children in order and answer the first
 * match. NewNode picks the node class from the kind, so nodes built through it, GetOrCreateObject
 * or NewMember have the class that the casts in FindObject, FindData and MembersOf assume from the
 * kind.
 */
#include "import/framework/lnx_legacy_nodes.h"

#include "base/qb_strings.h"

namespace legacy {

void TLnxAbstractElement::SetAttribute(TLnxAttribute attribute, std::string_view value) {
  // Numbers and values share indexes; setting an attribute again overwrites it in place and keeps
  // its position.
  for (size_t i = 0; i < attributeNumbers_.size(); ++i)
    if (attributeNumbers_[i] == attribute) {
      attributeValues_[i] = std::string(value);
      return;
    }
  attributeNumbers_.push_back(attribute);
  attributeValues_.emplace_back(value);
}

std::string TLnxAbstractElement::GetAttribute(TLnxAttribute attribute) const {
  for (size_t i = 0; i < attributeNumbers_.size(); ++i)
    if (attributeNumbers_[i] == attribute) return attributeValues_[i];
  return {};
}

bool TLnxAbstractElement::HasAttribute(TLnxAttribute attribute) const {
  for (TLnxAttribute a : attributeNumbers_)
    if (a == attribute) return true;
  return false;
}

void TLnxAbstractElement::RemoveAttribute(TLnxAttribute attribute) {
  for (size_t i = 0; i < attributeNumbers_.size(); ++i)
    if (attributeNumbers_[i] == attribute) {
      // Both vectors are erased at the same index so the pairs stay aligned.
      attributeNumbers_.erase(attributeNumbers_.begin() + static_cast<long>(i));
      attributeValues_.erase(attributeValues_.begin() + static_cast<long>(i));
      return;
    }
}

TLnxAbstractElement* TLnxAbstractElement::Up(int levels) const {
  const TLnxAbstractElement* node = this;
  // Stops at a null parent link, so asking 3 levels up from a node 2 below the root answers null,
  // and 0 levels answers the node itself.
  for (int i = 0; i < levels && node; ++i) node = node->parent_;
  return const_cast<TLnxAbstractElement*>(node);
}

TLnxAbstractObject* TLnxAbstractElement::Ancestor(TLnxKind kind) const {
  for (TLnxAbstractObject* p = parent_; p; p = p->parent_)
    if (p->Kind() == kind) return p;
  return nullptr;
}

TLnxAbstractElement* TLnxAbstractObject::AddChild(TLnxNodePtr child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

TLnxAbstractElement* TLnxAbstractObject::FindChild(TLnxKind kind) const {
  for (const auto& c : children_)
    if (c->Kind() == kind) return c.get();
  return nullptr;
}

TLnxAbstractObject* TLnxAbstractObject::FindObject(TLnxKind kind) const {
  // Answers null for a data kind without searching; for any other kind the child found is cast on
  // its kind alone.
  return IsDataKind(kind) ? nullptr : static_cast<TLnxAbstractObject*>(FindChild(kind));
}

TLnxDataElement* TLnxAbstractObject::FindData(TLnxKind kind) const {
  return IsDataKind(kind) ? static_cast<TLnxDataElement*>(FindChild(kind)) : nullptr;
}

std::string TLnxAbstractObject::GetData(TLnxKind kind) const {
  const TLnxDataElement* data = FindData(kind);
  return data ? data->Text() : std::string();
}

int TLnxAbstractObject::GetDataInt(TLnxKind kind) const {
  int value = 0;
  const TLnxDataElement* data = FindData(kind);
  // The text is trimmed first, so " 12 " gives 12; a missing element, or a text TryParseInt
  // rejects, gives 0.
  return data && qb::TryParseInt(qb::TrimView(data->Text()), value) ? value : 0;
}

TLnxDataElement& TLnxAbstractObject::GetOrCreateData(TLnxKind kind) {
  if (TLnxDataElement* data = FindData(kind)) return *data;
  return static_cast<TLnxDataElement&>(*AddChild(std::make_unique<TLnxDataElement>(kind)));
}

void TLnxAbstractObject::SetDataInt(TLnxKind kind, int value) { SetData(kind, std::to_string(value)); }

TLnxAbstractElement* TLnxAbstractObject::FindChildWith(TLnxKind kind, TLnxAttribute attribute, std::string_view value,
                                                       bool create) {
  // Only children that carry the attribute are compared, so an empty value never matches a child
  // lacking it.
  for (const auto& c : children_)
    if (c->Kind() == kind && c->HasAttribute(attribute) && c->GetAttribute(attribute) == value) return c.get();
  if (!create) return nullptr;
  // The created node is a data element whatever the kind, carrying the attribute and no text.
  auto node = std::make_unique<TLnxDataElement>(kind);
  node->SetAttribute(attribute, value);
  return AddChild(std::move(node));
}

TLnxAbstractObject& TLnxAbstractObject::GetOrCreateObject(TLnxKind kind) {
  if (TLnxAbstractObject* object = FindObject(kind)) return *object;
  return static_cast<TLnxAbstractObject&>(*AddChild(NewNode(kind)));
}

TLnxAbstractElement& TLnxCollection::NewMember() { return *AddChild(NewNode(MemberKind())); }

TLnxNodePtr NewNode(TLnxKind kind, int line) {
  // Collections are tested first; every other kind that is not an object, kSplit and the marker
  // included, becomes a data element.
  if (IsCollectionKind(kind)) return std::make_unique<TLnxCollection>(kind, line);
  if (IsObjectKind(kind)) return std::make_unique<TLnxObject>(kind, line);
  return std::make_unique<TLnxDataElement>(kind, line);
}

int IdOf(const TLnxAbstractElement* node) {
  // Collections and data elements are not TLnxObject and give 0.
  auto* object = dynamic_cast<const TLnxObject*>(node);
  return object ? object->Id() : 0;
}

std::vector<TLnxAbstractObject*> MembersOf(const TLnxAbstractObject* parent, TLnxKind collection) {
  std::vector<TLnxAbstractObject*> members;
  // Only the first collection child of that kind is read; a null parent or a missing collection
  // gives an empty list.
  const TLnxAbstractObject* c = parent ? parent->FindObject(collection) : nullptr;
  if (!c) return members;
  TLnxKind member = MemberKind(collection);
  for (const auto& m : c->Children())
    if (m->Kind() == member && !IsDataKind(member)) members.push_back(static_cast<TLnxAbstractObject*>(m.get()));
  return members;
}

}  // namespace legacy
