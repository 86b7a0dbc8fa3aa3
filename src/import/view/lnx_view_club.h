// Views of the participant side of the legacy meet tree: CLUB, PERSON, RELAY and TEAM.
#pragma once

#include "import/view/lnx_view_object.h"
#include "lenex/model/qb_lenex_participants_intf.h"

namespace lnxview {

// View of a CLUB node. Code, region and name are the CODE, LSC and NAME fields; the short names
// repeat the full names, and number and long code are fixed.
class TLnxClub final : public TLnxManagedObject, public lnx::IQbLenexClub {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  int GetClubType() const override;
  std::string GetCode() const override { return Data(legacy::kCode); }
  std::string GetRegion() const override { return Data(legacy::kLsc); }
  std::string GetName() const override { return Data(legacy::kName); }
  std::string GetNation() const override;
  // Every legacy club has number 0.
  int GetNumber() const override { return 0; }
  // Nation, region and code joined by dots; see the definition for how repeats are skipped.
  std::string GetStatsKey() const override;
  std::shared_ptr<const lnx::IQbLenexContact> GetContact() const override;
  std::string GetLongCode() const override { return {}; }
  std::string GetStatsName() const override;
  std::string GetNameEn() const override;
  std::string GetShortName() const override { return GetName(); }
  std::string GetShortNameEn() const override { return GetNameEn(); }
  std::shared_ptr<const lnx::IQbLenexAthletes> GetAthletes(int sortOrder) const override;
  std::shared_ptr<const lnx::IQbLenexOfficials> GetOfficials() const override;
  std::shared_ptr<const lnx::IQbLenexEntries> GetRelayEntries(int sortOrder, lnx::TQbRoundSet rounds) const override;
  std::shared_ptr<const lnx::IQbLenexRelays> GetRelays() const override;
  std::shared_ptr<const lnx::IQbLenexTeams> GetTeams() const override;
  int GetAthleteCount(lnx::TQbGenderSet genders) const override;
  int GetStartCount(lnx::TQbGenderSet genders, bool relay) const override;

 private:
  // Counters of athletes and starts come from one stats object built from this club on first use.
  const lnx::IQbLenexClubStats& Stats() const;
  // Null until Stats() first runs; mutable so the const counters can fill it.
  mutable std::shared_ptr<const lnx::IQbLenexClubStats> stats_;
};

// View of a PERSON node. Gender is parsed from SEX through GenderOfText; FINA id, middle name and
// external id are always empty.
class TLnxAthlete final : public TLnxManagedObject, public lnx::IQbLenexAthlete {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  // 0 when neither BIRTHDATE nor a plausible YOB is present.
  qb::TDateTime GetBirthdate() const override;
  qbsw::TQbSwFinaId GetFinaId() const override { return {}; }
  std::string GetFirstName() const override;
  int GetGender() const override { return GenderOfText(Data(legacy::kSex)); }
  std::string GetLastName() const override;
  std::string GetLicense() const override { return Data(legacy::kLicense); }
  std::string GetClubNation() const override;
  std::string GetMiddleName() const override { return {}; }
  std::string GetNamePrefix() const override { return Data(legacy::kNamePrefix); }
  std::string GetNation() const override;
  int GetAge() const override;
  std::shared_ptr<const lnx::IQbLenexClub> GetClub() const override;
  std::shared_ptr<const lnx::IQbLenexEntries> GetEntries(int sortOrder, lnx::TQbRoundSet rounds) const override;
  std::string GetExternalId() const override { return {}; }
  std::string GetFirstNameEn() const override;
  std::string GetFullName() const override;
  std::string GetFullNameWithBirthdate() const override;
  // Answers the interface's GetId with the managed object's id.
  int GetId() const override { return TLnxManagedObject::GetId(); }
  std::string GetLastNameEn() const override;
  std::string GetPassport() const override { return Data(legacy::kPassport); }
  std::shared_ptr<const lnx::IQbLenexResults> GetResults(int sortOrder, lnx::TQbRoundSet rounds) const override;

 private:
  // First and last name, the first name taken from NAME when FNAME is empty or "?".
  std::pair<std::string, std::string> Names() const;
};

// View of a RELAY node. GetOwnName is the raw NAME field, which may be empty, while GetName falls
// back to a text built from NUM.
class TLnxRelay final : public TLnxManagedObject, public lnx::IQbLenexRelay {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetAgeText() const override;
  qbsw::TQbSwAgeRange GetAgeRange() const override;
  // True only when the relay's CAT gives a total-age range.
  bool HasTotalAge() const override;
  std::shared_ptr<const lnx::IQbLenexEntries> GetEntries(int sortOrder, lnx::TQbRoundSet rounds) const override;
  int GetGender() const override { return GenderOfText(Data(legacy::kSex)); }
  std::string GetOwnName() const override { return Data(legacy::kName); }
  int GetNumber() const override { return DataInt(legacy::kNum); }
  std::shared_ptr<const lnx::IQbLenexResults> GetResults(int sortOrder, lnx::TQbRoundSet rounds) const override;
  std::string GetName(bool withGender) const override;
};

// View of one member of a TEAM's ENTRIES list: PID names the person, and NUM is also used to
// derive the event id that GetTeamResult looks for.
class TLnxTeamAthlete final : public TLnxManagedObject, public lnx::IQbLenexTeamAthlete {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  int GetNumber() const override { return DataInt(legacy::kNum); }
  std::shared_ptr<const lnx::IQbLenexAthlete> GetAthlete() const override;
  int GetAthleteId() const override { return DataInt(legacy::kPid); }
  std::shared_ptr<const lnx::IQbLenexResult> GetTeamResult() const override;
};

// View of a TEAM node with gender from SEX, number from NUM and its members as team athletes.
class TLnxTeam final : public TLnxManagedObject, public lnx::IQbLenexTeam {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  int GetGender() const override { return GenderOfText(Data(legacy::kSex)); }
  int GetNumber() const override { return DataInt(legacy::kNum); }
  std::shared_ptr<const lnx::IQbLenexTeamAthletes> GetTeamAthletes() const override;
};

// The nation of a club node: NATION; else the COMPETITION's; else a three-letter CODE or NAME.
std::string ClubNationOf(const TLnxAbstractObject& club);

}  // namespace lnxview
