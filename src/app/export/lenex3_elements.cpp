#include "app/export/lenex3_parts.h"
#include "lenex/qb_xml_arena.h"
#include "lenex/qb_xml_element.h"

namespace app::lenex3 {

lnx::TQbXmlElementPtr NewElement(std::string_view name) {
  return lnx::NewXmlElementIn(*lnx::TQbXmlArena::Current(), name);
}

lnx::TQbXmlElementPtr AddNew(lnx::IQbXmlElement& parent, std::string_view name) {
  return parent.AddChild(NewElement(name));
}

void SetCode(lnx::IQbXmlElement& element, std::string_view name, qbsw::TQbSwCodeList list, int code) {
  std::string_view text = qbsw::ExchangeCode(list, code);
  if (!text.empty()) element.SetAttribute(name, text);
}

void SetUnlessSame(lnx::IQbXmlElement& element, std::string_view name, const std::string& value,
                   const std::string& base) {
  if (value != base) element.SetAttribute(name, value);
}

void AttachIfAny(lnx::IQbXmlElement& parent, const lnx::TQbXmlElementPtr& child) {
  if (child && (child->GetChildCount() > 0 || !child->AttributeAtoms().empty())) parent.AddChild(child);
}

lnx::TQbXmlElementPtr BuildContact(const lnx::IQbLenexContact* contact) {
  if (!contact) return nullptr;
  auto e = NewElement("CONTACT");
  const std::pair<const char*, std::string> fields[] = {
      {"name", contact->GetName()},       {"street", contact->GetStreet()}, {"street2", contact->GetStreet2()},
      {"zip", contact->GetZip()},         {"city", contact->GetCity()},     {"state", contact->GetState()},
      {"country", contact->GetCountry()}, {"phone", contact->GetPhone()},   {"mobile", contact->GetMobile()},
      {"fax", contact->GetFax()},         {"email", contact->GetEmail()},   {"internet", contact->GetInternet()},
  };
  for (const auto& [key, value] : fields) e->SetAttribute(key, value);
  return e;
}

}  // namespace app::lenex3
