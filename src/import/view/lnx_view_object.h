// View base: an entity view over one node of the legacy meet tree. Views are made on request
// and read the tree on every call; each keeps the document alive, so a view never dangles.
#pragma once

#include <memory>
#include <string>

#include "base/date_time.h"
#include "import/framework/lnx_legacy_document.h"
#include "import/framework/lnx_legacy_nodes.h"

namespace lnxview {

using legacy::TLnxAbstractElement;
using legacy::TLnxAbstractObject;
using legacy::TLnxKind;
using TLenexPtr = std::shared_ptr<legacy::TLenex>;

// The internal access to a view's node (an event asked for one club's entries finds the club's
// node through it).
class IQbLegacyNodeOf {
 public:
  virtual ~IQbLegacyNodeOf() = default;
  virtual TLnxAbstractElement* GetNodeOf() const = 0;
};

class TLnxAbstractManagedObject : public virtual IQbLegacyNodeOf {
 public:
  TLnxAbstractManagedObject(TLnxAbstractElement* node, TLenexPtr document)
      : node_(node), document_(std::move(document)) {}
  TLnxAbstractElement* GetNodeOf() const override { return node_; }

 protected:
  // The node as an object (every view but those of data elements).
  TLnxAbstractObject& Object() const { return *static_cast<TLnxAbstractObject*>(node_); }
  std::string Data(TLnxKind kind) const { return Object().GetData(kind); }
  int DataInt(TLnxKind kind) const { return Object().GetDataInt(kind); }
  bool Has(TLnxKind kind) const { return Object().HasChild(kind); }
  // The object `levels` parents up when it has the kind, else none.
  TLnxAbstractObject* Up(int levels, TLnxKind kind) const;
  // The nearest COMPETITION above.
  TLnxAbstractObject* Competition() const { return node_->Ancestor(legacy::kCompetition); }
  const TLenexPtr& Document() const { return document_; }
  // A view of the same document over another node; none for no node.
  template <class W>
  std::shared_ptr<W> Make(TLnxAbstractElement* node) const {
    return node ? std::make_shared<W>(node, document_) : nullptr;
  }

  TLnxAbstractElement* node_;
  TLenexPtr document_;
};

class TLnxManagedObject : public TLnxAbstractManagedObject {
 public:
  using TLnxAbstractManagedObject::TLnxAbstractManagedObject;
  int GetId() const { return legacy::IdOf(node_); }
};

// The child of the kind; when missing, an empty node of that kind that belongs to no tree (one
// per kind for the whole process, never changed: views only read). Reading never changes the
// document.
TLnxAbstractElement* ChildOrEmpty(const TLnxAbstractObject& parent, TLnxKind kind);

// Shared reads of the views.
int GenderOfText(const std::string& sex);
std::string NationOf(const std::string& code);
// The COMPETITION's first EVENT (over all PERIODS) / PERSON (over all CLUBS) with the id.
TLnxAbstractObject* FindEventNode(const TLnxAbstractObject* competition, int id);
TLnxAbstractObject* FindPersonNode(const TLnxAbstractObject* competition, int id);

}  // namespace lnxview
