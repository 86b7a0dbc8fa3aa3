// Contacts, athletes and officials.
#pragma once

#include "lenex/entities/lnx_managed_object.h"
#include "lenex/model/qb_lenex_participants_intf.h"

namespace lnx {

// Each getter copies one attribute of a CONTACT element.
class TLnxContact final : public TLnxManagedObject, public IQbLenexContact {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetCity() const override { return Attr<"city">(); }
  std::string GetCountry() const override { return Attr<"country">(); }
  std::string GetEmail() const override { return Attr<"email">(); }
  std::string GetFax() const override { return Attr<"fax">(); }
  std::string GetName() const override { return Attr<"name">(); }
  std::string GetInternet() const override { return Attr<"internet">(); }
  // Reads the same "name" attribute as GetName, so the two always agree.
  std::string GetContactName() const override { return Attr<"name">(); }
  std::string GetMobile() const override { return Attr<"mobile">(); }
  std::string GetPhone() const override { return Attr<"phone">(); }
  std::string GetState() const override { return Attr<"state">(); }
  std::string GetStreet() const override { return Attr<"street">(); }
  std::string GetStreet2() const override { return Attr<"street2">(); }
  std::string GetZip() const override { return Attr<"zip">(); }
};

// An ATHLETE; a RELAY element read as an athlete answers the same operations.
class TLnxAthlete final : public TLnxManagedObject, public IQbLenexAthlete {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  // GetFullNameWithBirthdate takes a birthdate of 0 as unknown.
  qb::TDateTime GetBirthdate() const override { return ReadDate(View<"birthdate">()); }
  // Parsed from the "finaid" text by TQbSwFinaId.
  qbsw::TQbSwFinaId GetFinaId() const override { return qbsw::TQbSwFinaId::FromText(View<"finaid">()); }
  std::string GetFirstName() const override { return Attr<"firstname">(); }
  // The "gender" text, mapped to a code by the current language's texts.
  int GetGender() const override;
  std::string GetLastName() const override { return Attr<"lastname">(); }
  // The "license" attribute with every blank removed.
  std::string GetLicense() const override;
  // The nation of the CLUB two levels up, or empty when there is none.
  std::string GetClubNation() const override;
  std::string GetMiddleName() const override { return Attr<"middlename">(); }
  std::string GetNamePrefix() const override { return Attr<"nameprefix">(); }
  // The normalised "nation", or else the club's nation.
  std::string GetNation() const override;
  // Age by the enclosing meet's age date and method, or by year at the current time when there is
  // no meet.
  int GetAge() const override;
  // Null unless the element sits two levels under a CLUB.
  std::shared_ptr<const IQbLenexClub> GetClub() const override;
  // Entries of this element only, with sortOrder and rounds passed on.
  std::shared_ptr<const IQbLenexEntries> GetEntries(int sortOrder, TQbRoundSet rounds) const override;
  std::string GetExternalId() const override { return Attr<"externalid">(); }
  // The "firstname.en" attribute, or the first name in plain letters when that is empty.
  std::string GetFirstNameEn() const override;
  std::string GetFullName() const override;
  // The full name plus ", " and the birthdate, or the name alone when there is no birthdate.
  std::string GetFullNameWithBirthdate() const override;
  int GetId() const override { return Int<"athleteid">(); }
  std::string GetLastNameEn() const override;
  std::string GetPassport() const override { return Attr<"passport">(); }
  // Results of this element only.
  std::shared_ptr<const IQbLenexResults> GetResults(int sortOrder, TQbRoundSet rounds) const override;

 private:
  // The CLUB two levels up, or none.
  TQbXmlElementPtr ClubElement() const;
};

// Unlike an athlete's, an official's nation is the raw attribute, with no normalising and no club
// fallback.
class TLnxOfficial final : public TLnxManagedObject, public IQbLenexOfficial {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  // Null when the OFFICIAL has no CONTACT child.
  std::shared_ptr<const IQbLenexContact> GetContact() const override;
  std::string GetFirstName() const override { return Attr<"firstname">(); }
  // Uses the same layout flags as athletes, built from the getters.
  std::string GetFullName() const override;
  int GetGender() const override;
  std::string GetGrade() const override { return Attr<"grade">(); }
  int GetId() const override { return Int<"officialid">(); }
  std::string GetLastName() const override { return Attr<"lastname">(); }
  std::string GetMiddleName() const override { return Attr<"middlename">(); }
  std::string GetNamePrefix() const override { return Attr<"nameprefix">(); }
  std::string GetNation() const override { return Attr<"nation">(); }
};

// The display layout of person names: upper-case last name, ", " between the halves.
constexpr unsigned kPersonNameFlags = 48;

// The CONTACT child of an element when there is one.
std::shared_ptr<const IQbLenexContact> ContactOf(const IQbXmlElement& element, const TLnxIndexPtr& index);

}  // namespace lnx
