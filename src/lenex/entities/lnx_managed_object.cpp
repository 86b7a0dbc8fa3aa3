#include "lenex/entities/lnx_managed_object.h"

#include <cstdint>

#include "lenex/qb_child_list_generation.h"

namespace lnx {

const IQbXmlElement* TLnxAbstractManagedObject::UpLink(int levels) const {
  const IQbXmlElement* e = element_.get();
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
  // Asked for every result shown or saved, and the walk up to the root costs more than the rest
  // of a place. Items of one container (a swimmer's results) share the answer: it is kept for the
  // last container asked while no tree has changed a child list or an attribute since (a new
  // tree, a move or a new "version" changes the counts, so the container's address cannot stand
  // for another place in another tree).
  struct TKept {
    const IQbXmlElement* container = nullptr;
    std::uint64_t children = 0, attributes = 0;
    bool answer = false;
  };
  thread_local TKept kept;
  const IQbXmlElement* container = element_->ParentLink();
  const std::uint64_t children = ChildListGeneration(), attributes = AttributeGeneration();
  if (container && container == kept.container && children == kept.children && attributes == kept.attributes)
    return kept.answer;
  const IQbXmlElement* root = element_->FindAncestor(lenex);
  const bool answer = root && root->AttributeView(version) >= "3.0";
  if (container) kept = TKept{container, children, attributes, answer};
  return answer;
}

}  // namespace lnx
