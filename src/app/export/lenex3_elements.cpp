/*
 * Writes a CONTACT element for the meet and for each club, with the contact's name, address,
 * phone, fax, email and internet attributes; a null contact returns at once and writes nothing,
 * not even an empty element.
 */
#include "app/export/lenex3_parts.h"

namespace app::lenex3 {

void WriteContact(TXmlStream& x, const lnx::IQbLenexContact* contact) {
  if (!contact) return;
  x.Open("CONTACT");
  x.Attribute("name", contact->GetName());
  x.Attribute("street", contact->GetStreet());
  x.Attribute("street2", contact->GetStreet2());
  x.Attribute("zip", contact->GetZip());
  x.Attribute("city", contact->GetCity());
  x.Attribute("state", contact->GetState());
  x.Attribute("country", contact->GetCountry());
  x.Attribute("phone", contact->GetPhone());
  x.Attribute("mobile", contact->GetMobile());
  x.Attribute("fax", contact->GetFax());
  x.Attribute("email", contact->GetEmail());
  x.Attribute("internet", contact->GetInternet());
  x.Close(TXmlStream::kDropEmpty);
}

}  // namespace app::lenex3
