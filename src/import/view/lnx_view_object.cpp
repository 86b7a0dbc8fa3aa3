/*
 * Shared helpers for the views. They fetch an ancestor only when it has the expected depth and
 * kind, and hand out detached empty nodes per kind for missing children. They also convert gender
 * and nation texts and find events and persons by id. The searches walk COMPETITION to PERIODS to
 * EVENTS, or to CLUBS and PERSONS.
 */
#include "import/view/lnx_view_object.h"

#include <map>
#include <mutex>

#include "swim/qbsw_language.h"
#include "swim/qbsw_person.h"

namespace lnxview {

using namespace legacy;

TLnxAbstractObject* TLnxAbstractManagedObject::Up(int levels, TLnxKind kind) const {
  TLnxAbstractElement* up = node_->Up(levels);
  // Null at the wrong depth or kind, so callers can test for the null.
  return up && up->Kind() == kind ? static_cast<TLnxAbstractObject*>(up) : nullptr;
}

TLnxAbstractElement* ChildOrEmpty(const TLnxAbstractObject& parent, TLnxKind kind) {
  if (TLnxAbstractElement* child = parent.FindChild(kind)) return child;
  // The lock serializes lookup and first creation in the shared map; each kind's empty node is
  // created once and kept.
  static std::mutex guard;
  static std::map<TLnxKind, TLnxNodePtr> empties;
  const std::lock_guard<std::mutex> lock(guard);
  TLnxNodePtr& empty = empties[kind];
  if (!empty) empty = NewNode(kind);
  return empty.get();
}

int GenderOfText(const std::string& sex) { return qbsw::TQbSwLanguage::Instance().GenderFromText(sex); }

std::string NationOf(const std::string& code) { return qbsw::NormalizeNationCode(code); }

TLnxAbstractObject* FindEventNode(const TLnxAbstractObject* competition, int id) {
  // Returns the first match in PERIOD order, then EVENT order; null when none matches.
  for (TLnxAbstractObject* period : MembersOf(competition, kPeriods))
    for (TLnxAbstractObject* event : MembersOf(period, kEvents))
      if (IdOf(event) == id) return event;
  return nullptr;
}

TLnxAbstractObject* FindPersonNode(const TLnxAbstractObject* competition, int id) {
  // Returns the first match in CLUB order, then PERSON order; null when none matches.
  for (TLnxAbstractObject* club : MembersOf(competition, kClubs))
    for (TLnxAbstractObject* person : MembersOf(club, kPersons))
      if (IdOf(person) == id) return person;
  return nullptr;
}

}  // namespace lnxview
