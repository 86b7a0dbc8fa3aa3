// Relays, teams and team athletes of a club.
#pragma once

#include "lenex/entities/lnx_managed_object.h"
#include "lenex/model/qb_lenex_participants_intf.h"

namespace lnx {

// A RELAY element; its age methods all rest on TotalRange.
class TLnxRelay final : public TLnxManagedObject, public IQbLenexRelay {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetAgeText() const override;
  qbsw::TQbSwAgeRange GetAgeRange() const override;
  // True when the total-age bounds form a range that is not open; GetAgeRange then returns those
  // bounds.
  bool HasTotalAge() const override { return !TotalRange().IsOpen(); }
  std::shared_ptr<const IQbLenexEntries> GetEntries(int sortOrder, TQbRoundSet rounds) const override;
  int GetGender() const override;
  std::string GetOwnName() const override;
  int GetNumber() const override { return Int<"number">(); }
  std::shared_ptr<const IQbLenexResults> GetResults(int sortOrder, TQbRoundSet rounds) const override;
  std::string GetName(bool withGender) const override;

 private:
  // Built from agetotalmin and agetotalmax.
  qbsw::TQbSwAgeRange TotalRange() const;
};

class TLnxTeam final : public TLnxManagedObject, public IQbLenexTeam {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  int GetGender() const override;
  int GetNumber() const override { return Int<"number">(); }
  // Every child of ENTRIES, whatever its name, is wrapped as a team athlete.
  std::shared_ptr<const IQbLenexTeamAthletes> GetTeamAthletes() const override;
};

class TLnxTeamAthlete final : public TLnxManagedObject, public IQbLenexTeamAthlete {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  // Combined with the team's or the athlete's gender into the event number that GetTeamResult
  // looks for.
  int GetNumber() const override { return Int<"number">(); }
  std::shared_ptr<const IQbLenexAthlete> GetAthlete() const override;
  // The id that GetAthlete and GetTeamResult look up under the enclosing MEET.
  int GetAthleteId() const override { return Int<"athleteid">(); }
  std::shared_ptr<const IQbLenexResult> GetTeamResult() const override;
};

// The relay letter of a number: 1 is "A", 2 "B", ...; numbers outside 1..26 count as 1 or 26.
char RelayLetter(int number);

}  // namespace lnx
