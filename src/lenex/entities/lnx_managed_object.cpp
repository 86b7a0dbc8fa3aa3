/*
 * Walks from a wrapped element through its tree: parent steps, named ancestors, container children
 * and the LENEX version test. Up and UpLink share one walk, and Up only adds a counted reference.
 */
#include "lenex/entities/lnx_managed_object.h"

namespace lnx {

const IQbXmlElement* TLnxAbstractManagedObject::UpLink(int levels) const {
  const IQbXmlElement* e = element_.get();
  // The loop stops at a missing parent, so asking for too many levels gives null.
  for (int i = 0; i < levels && e; ++i) e = e->ParentLink();
  return e;
}

TQbXmlElementPtr TLnxAbstractManagedObject::Up(int levels) const {
  return SharedOf(const_cast<IQbXmlElement*>(UpLink(levels)));
}

TQbXmlElementPtr TLnxAbstractManagedObject::Ancestor(std::string_view name) const {
  return SharedOf(element_->FindAncestor(AtomOf(name)));
}

TQbXmlElementPtr TLnxAbstractManagedObject::Container(std::string_view name) const {
  return element_->ChildOrEmpty(name);
}

bool TLnxAbstractManagedObject::PlacesFromRankings() const {
  static const TQbAtom lenex = AtomOf("LENEX"), version = AtomOf("version");
  const IQbXmlElement* root = element_->FindAncestor(lenex);
  return root && root->AttributeView(version) >= "3.0";
}

}  // namespace lnx
