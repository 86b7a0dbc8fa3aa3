// The nodes of the legacy meet tree. A parent owns its children; a child's parent link is a
// plain pointer. Node operations that look for a child work on the first child of the kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/framework/lnx_legacy_kinds.h"

namespace legacy {

class TLnxAbstractObject;

// Node states.
enum : std::uint8_t { kStateNormal = 0, kStateChildSyntaxError = 2, kStateDuplicateId = 3 };

class TLnxAbstractElement {
 public:
  TLnxAbstractElement(TLnxKind kind, int line) : kind_(kind), line_(line) {}
  virtual ~TLnxAbstractElement() = default;
  TLnxAbstractElement(const TLnxAbstractElement&) = delete;
  TLnxAbstractElement& operator=(const TLnxAbstractElement&) = delete;

  TLnxKind Kind() const { return kind_; }
  // Source line; 0 for nodes built in memory.
  int Line() const { return line_; }
  TLnxAbstractObject* Parent() const { return parent_; }
  std::uint8_t State() const { return state_; }
  void SetState(std::uint8_t state) { state_ = state; }

  // Overwrites an existing value, else appends the attribute.
  void SetAttribute(TLnxAttribute attribute, std::string_view value);
  // The value, or empty.
  std::string GetAttribute(TLnxAttribute attribute) const;
  bool HasAttribute(TLnxAttribute attribute) const;
  // Removes it, keeping the order of the others.
  void RemoveAttribute(TLnxAttribute attribute);
  // Attribute numbers and values in insertion order.
  const std::vector<TLnxAttribute>& AttributeNumbers() const { return attributeNumbers_; }
  const std::vector<std::string>& AttributeValues() const { return attributeValues_; }

  // The node `levels` parents up, or none when the tree ends before.
  TLnxAbstractElement* Up(int levels) const;
  // The nearest ancestor (this node excluded) of the kind, or none.
  TLnxAbstractObject* Ancestor(TLnxKind kind) const;

 private:
  friend class TLnxAbstractObject;
  std::vector<TLnxAttribute> attributeNumbers_;
  std::vector<std::string> attributeValues_;
  TLnxKind kind_;
  int line_;
  TLnxAbstractObject* parent_ = nullptr;
  std::uint8_t state_ = kStateNormal;
};

class TLnxDataElement final : public TLnxAbstractElement {
 public:
  explicit TLnxDataElement(TLnxKind kind, int line = 0) : TLnxAbstractElement(kind, line) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) { text_ = std::string(text); }

 private:
  std::string text_;
};

using TLnxNodePtr = std::unique_ptr<TLnxAbstractElement>;

class TLnxAbstractObject : public TLnxAbstractElement {
 public:
  using TLnxAbstractElement::TLnxAbstractElement;

  const std::vector<TLnxNodePtr>& Children() const { return children_; }
  // Appends the child, sets its parent link and answers it.
  TLnxAbstractElement* AddChild(TLnxNodePtr child);

  TLnxAbstractElement* FindChild(TLnxKind kind) const;
  bool HasChild(TLnxKind kind) const { return FindChild(kind) != nullptr; }
  // The first child object (or collection) of the kind, or none.
  TLnxAbstractObject* FindObject(TLnxKind kind) const;
  // The first child data element of the kind, or none.
  TLnxDataElement* FindData(TLnxKind kind) const;
  // The data child's text; empty without one.
  std::string GetData(TLnxKind kind) const;
  // The data text as a decimal integer; missing or unparsable gives 0.
  int GetDataInt(TLnxKind kind) const;
  // The data child, appended empty when missing.
  TLnxDataElement& GetOrCreateData(TLnxKind kind);
  void SetData(TLnxKind kind, std::string_view text) { GetOrCreateData(kind).SetText(text); }
  void SetDataInt(TLnxKind kind, int value);
  // The first child of the kind whose attribute equals the value; with create, a data element of
  // that kind carrying the attribute is appended when none matches.
  TLnxAbstractElement* FindChildWith(TLnxKind kind, TLnxAttribute attribute, std::string_view value, bool create);
  // The first child object or collection of the kind, appended when missing.
  TLnxAbstractObject& GetOrCreateObject(TLnxKind kind);

 private:
  std::vector<TLnxNodePtr> children_;
};

class TLnxObject final : public TLnxAbstractObject {
 public:
  explicit TLnxObject(TLnxKind kind, int line = 0) : TLnxAbstractObject(kind, line) {}
  // 0 = none. Written as the "id" attribute.
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  std::uint32_t Flags() const { return flags_; }
  void SetFlags(std::uint32_t flags) { flags_ = flags; }

 private:
  int id_ = 0;
  std::uint32_t flags_ = 0;
};

class TLnxCollection final : public TLnxAbstractObject {
 public:
  explicit TLnxCollection(TLnxKind kind, int line = 0) : TLnxAbstractObject(kind, line) {}
  TLnxKind MemberKind() const { return legacy::MemberKind(Kind()); }
  // Appends a new member: an object of the member kind (id 0), for SPLITS a data element.
  TLnxAbstractElement& NewMember();
  // A new member object (not for SPLITS).
  TLnxObject& NewObject() { return static_cast<TLnxObject&>(NewMember()); }
};

// A new node of the right class for the kind.
TLnxNodePtr NewNode(TLnxKind kind, int line = 0);

// The node's id when it is an object, else 0.
int IdOf(const TLnxAbstractElement* node);

// The members of a collection child of `parent` (none when there is no such collection).
std::vector<TLnxAbstractObject*> MembersOf(const TLnxAbstractObject* parent, TLnxKind collection);

}  // namespace legacy
