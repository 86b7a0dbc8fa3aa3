/*
 * Reads time standard lists and the references to them, and finds one qualifying time. A list must
 * match on course, gender, type and age range, and then a standard within it must match the swim
 * style. Lists are identified by timestandardlistid under the TIMESTANDARDLISTS of the LENEX root.
 * Both references and lookups walk that container in document order and take the first match.
 */
#include "lenex/entities/lnx_time_standard.h"

#include "base/qb_strings.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_fee.h"
#include "lenex/entities/lnx_swim_style.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_language.h"

namespace lnx {

qbsw::TQbSwSwimStyle TLnxTimeStandard::GetSwimStyle() const { return SwimStyleOf(*Container("SWIMSTYLE")); }

qbsw::TQbSwAgeRange TimeStandardListRange(const IQbXmlElement& list) {
  const IQbXmlElement* group = list.FindChild(AtomOf("AGEGROUP"));
  // No AGEGROUP gives the range 0 to 0, which list matching then compares like any other range.
  return group ? qbsw::TQbSwAgeRange(group->GetAsInteger("agemin"), group->GetAsInteger("agemax"))
               : qbsw::TQbSwAgeRange(0, 0);
}

qbsw::TQbSwAgeRange TLnxTimeStandardList::GetRange() const { return TimeStandardListRange(Element()); }

std::string TLnxTimeStandardList::GetText() const {
  std::string text = GetCode();
  if (GetType() != 3) text += " - " + GetName();  // LEVEL lists are known by their code
  return text;
}

int TLnxTimeStandardList::GetCourse() const { return qbsw::TQbSwLanguage::Instance().CourseFromText(Attr("course")); }

int TLnxTimeStandardList::GetGender() const { return qbsw::TQbSwLanguage::Instance().GenderFromText(Attr("gender")); }

std::shared_ptr<const IQbLenexTimeStandards> TLnxTimeStandardList::GetTimeStandards() const {
  return WrapChildren<IQbLenexTimeStandard, TLnxTimeStandard>(Container("TIMESTANDARDS"), "TIMESTANDARD", Index());
}

int TLnxTimeStandardList::GetType() const {
  return qbsw::LookupCode(qbsw::TQbSwCodeList::TimeStandardListType, Attr("type"));
}

std::shared_ptr<const IQbLenexTimeStandardList> TLnxTimeStandardRef::GetList() const {
  TQbXmlElementPtr root = Ancestor("LENEX");
  const IQbXmlElement* lists = root ? root->FindChild(AtomOf("TIMESTANDARDLISTS")) : nullptr;
  // Takes the first list under the LENEX root's TIMESTANDARDLISTS with this id; no root or no
  // match gives null.
  int id = Int("timestandardlistid");
  for (const auto& list : ChildrenNamed(lists, "TIMESTANDARDLIST"))
    if (list->GetAsInteger("timestandardlistid") == id) return Make<TLnxTimeStandardList>(list);
  return nullptr;
}

// Container always yields an element, so a missing FEE still gives an empty view.
std::shared_ptr<const IQbLenexFee> TLnxTimeStandardRef::GetFee() const { return Make<TLnxFee>(Container("FEE")); }

std::int32_t LookupTimeStandard(const IQbXmlElement* lenexRoot, int course, int listType,
                                const qbsw::TQbSwAgeRange& range, int gender, const IQbXmlElement& swimStyle) {
  // A null root finds no time, so the result is 0.
  if (!lenexRoot) return 0;
  // The wanted codes are turned into exchange text once and compared ignoring ASCII case.
  std::string_view courseText = qbsw::ExchangeCode(qbsw::TQbSwCodeList::Course, course);
  std::string_view genderText = qbsw::ExchangeCode(qbsw::TQbSwCodeList::Gender, gender);
  std::string_view typeText = qbsw::ExchangeCode(qbsw::TQbSwCodeList::TimeStandardListType, listType);
  for (const auto& list : ChildrenNamed(lenexRoot->FindChild(AtomOf("TIMESTANDARDLISTS")), "TIMESTANDARDLIST")) {
    if (!qb::EqualsNoCaseAscii(list->GetAttribute("course"), courseText)) continue;
    if (!qb::EqualsNoCaseAscii(list->GetAttribute("gender"), genderText)) continue;
    std::string type = list->GetAttribute("type");
    // A listType of 0 also accepts a list with no "type" attribute.
    if (!qb::EqualsNoCaseAscii(type, typeText) && !(listType == 0 && type.empty())) continue;
    if (!TimeStandardListRange(*list).Equals(range)) continue;
    for (const auto& standard : ChildrenNamed(list->FindChild(AtomOf("TIMESTANDARDS")), "TIMESTANDARD")) {
      const IQbXmlElement* style = standard->FindChild(AtomOf("SWIMSTYLE"));
      // Within the list, the first standard whose SWIMSTYLE matches gives its time.
      if (style && SameSwimStyle(*style, swimStyle)) return standard->GetAsSwimTime("swimtime");
    }
    // The first list that passes all four tests ends the search. If its standards lack the style,
    // the answer is 0 even when a later list would match.
    return 0;
  }
  return 0;
}

}  // namespace lnx
