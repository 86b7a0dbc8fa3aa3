// Views of the meet side of the legacy meet tree: COMPETITION, PERIOD, FEE, POINTTABLE, CONTACT
// and MEETINFO.
#pragma once

#include "import/view/lnx_view_object.h"
#include "lenex/model/qb_lenex_entry_intf.h"
#include "lenex/model/qb_lenex_meet_intf.h"

namespace lnxview {

// View of the COMPETITION node, answering meet questions from its data and members.
class TLnxMeet final : public TLnxManagedObject, public lnx::IQbLenexMeet {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetNation() const override;
  std::string GetCity() const override { return Data(legacy::kPlace); }
  int GetCourse() const override;
  lnx::TQbLenexDateRange GetDateRange() const override;
  // Always an empty FINA id.
  qbsw::TQbSwFinaId GetFinaId() const override { return {}; }
  std::string GetName() const override { return Data(legacy::kName); }
  // The only member of this class that writes to the tree: it sets the NATION data.
  void SetNation(const std::string& nation) override { Object().SetData(legacy::kNation, nation); }
  int GetAgeDateType() const override;
  qb::TDateTime GetAgeDate() const override;
  std::shared_ptr<const lnx::IQbLenexAthlete> FindAthlete(int athleteId) const override;
  std::string GetCityEn() const override;
  std::string GetCityAndNation() const override;
  std::shared_ptr<const lnx::IQbLenexClubs> GetClubs(int sortOrder) const override;
  std::shared_ptr<const lnx::IQbLenexContact> GetContact() const override;
  std::string GetCourseName() const override;
  qb::TDateTime GetDeadline() const override;
  std::shared_ptr<const lnx::IQbLenexEvent> FindEvent(int eventId) const override;
  std::shared_ptr<const lnx::IQbLenexEvents> GetEvents(int sortOrder, lnx::TQbRoundSet rounds) const override;
  std::shared_ptr<const lnx::IQbLenexFee> GetFee(int feeType) const override;
  // The meet's own lanes, without any fallback; sessions fall back to these.
  int GetLaneMin() const override { return DataInt(legacy::kLaneMin); }
  int GetLaneMax() const override { return DataInt(legacy::kLaneMax); }
  std::string GetNameEn() const override;
  std::string GetNumber() const override { return Data(legacy::kNum); }
  std::string GetOrganizer() const override { return Data(legacy::kOrganizer); }
  std::shared_ptr<const lnx::IQbLenexPointTable> GetPointTable() const override;
  std::string GetPoolName() const override { return Data(legacy::kPoolName); }
  std::string GetPromoter() const override { return Data(legacy::kPromoter); }
  // The raw PM text.
  std::string GetCourseUnit() const override { return Data(legacy::kPm); }
  int GetQualifyConversion() const override;
  lnx::TQbLenexDateRange GetQualifyPeriod() const override;
  int GetQualifyRelayMode() const override;
  std::shared_ptr<const lnx::IQbLenexSessions> GetSessions() const override;
  std::string GetState() const override { return Data(legacy::kState); }
  int GetTiming() const override;
  int GetMeetType() const override;
};

// View of one PERIOD node.
class TLnxSession final : public TLnxManagedObject, public lnx::IQbLenexSession {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  int GetCourse() const override;
  std::string GetCourseName() const override;
  std::shared_ptr<const lnx::IQbLenexEvents> GetEvents(int sortOrder, lnx::TQbRoundSet rounds) const override;
  std::shared_ptr<const lnx::IQbLenexOfficials> GetJudges() const override;
  // Lane values fall back to the competition through Lane.
  int GetLaneMin() const override { return Lane(legacy::kLaneMin); }
  int GetLaneMax() const override { return Lane(legacy::kLaneMax); }
  std::string GetName() const override { return Data(legacy::kName); }
  int GetNumber() const override { return DataInt(legacy::kNum); }
  // Not stored in the tree, so always 0, as are the team-leader meeting and the warm-up times
  // below.
  qb::TDateTime GetOfficialMeeting() const override { return 0; }
  qb::TDateTime GetDate() const override;
  // Date plus time of day; an undated PERIOD gives the time of day alone.
  qb::TDateTime GetStart() const override { return GetDate() + GetDaytime(); }
  qb::TDateTime GetDaytime() const override;
  qb::TDateTime GetTeamLeaderMeeting() const override { return 0; }
  qb::TDateTime GetWarmupFrom() const override { return 0; }
  qb::TDateTime GetWarmupUntil() const override { return 0; }

 private:
  // The PERIOD's value of the kind, else the competition's.
  int Lane(TLnxKind kind) const;
};

// A FEE data element: money and its "currency".
class TLnxFee final : public TLnxManagedObject, public lnx::IQbLenexFee {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  // The currency attribute read straight from the node, which may be a detached empty FEE.
  std::string GetCurrency() const override { return node_->GetAttribute(legacy::kAttrCurrency); }
  std::string GetText() const override;
  double GetValue() const override;
};

// View of a POINTTABLE node; it never supplies a points table.
class TLnxPointTable final : public TLnxManagedObject, public lnx::IQbLenexPointTable {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  int GetId() const override { return TLnxManagedObject::GetId(); }
  std::string GetName() const override { return Data(legacy::kName); }
  // Always null.
  std::shared_ptr<const lnx::IQbPointsTable> GetPointsTable() const override { return nullptr; }
  std::string GetText() const override;
  std::string GetVersion() const override { return Data(legacy::kVersion); }
};

// View of a CONTACT object. GetName joins first name and name, while GetContactName returns NAME
// alone.
class TLnxContact final : public TLnxManagedObject, public lnx::IQbLenexContact {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  // The city comes from PLACE.
  std::string GetCity() const override { return Data(legacy::kPlace); }
  // Always empty.
  std::string GetCountry() const override { return {}; }
  std::string GetEmail() const override { return Data(legacy::kEmail); }
  std::string GetFax() const override { return Data(legacy::kFax); }
  std::string GetName() const override;
  std::string GetInternet() const override { return Data(legacy::kInternet); }
  std::string GetContactName() const override { return Data(legacy::kName); }
  std::string GetMobile() const override { return Data(legacy::kMobile); }
  std::string GetPhone() const override { return Data(legacy::kPhone); }
  std::string GetState() const override { return Data(legacy::kState); }
  std::string GetStreet() const override { return Data(legacy::kStreet); }
  std::string GetStreet2() const override { return Data(legacy::kStreet2); }
  std::string GetZip() const override { return Data(legacy::kZip); }
};

// View of a MEETINFO node; it has no approval text and no qualification time.
class TLnxMeetInfo final : public TLnxManagedObject, public lnx::IQbLenexMeetInfo {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetApproved() const override { return {}; }
  int GetCourse() const override;
  // The city comes from PLACE.
  std::string GetCity() const override { return Data(legacy::kPlace); }
  std::string GetCityAndNation() const override;
  qb::TDateTime GetDate() const override;
  std::string GetDateText() const override;
  std::string GetName() const override { return Data(legacy::kName); }
  // The nation code normalized through NationOf.
  std::string GetNation() const override { return NationOf(Data(legacy::kNation)); }
  std::int32_t GetQualificationTime() const override;
};

// The contact child of a node, or none.
std::shared_ptr<const lnx::IQbLenexContact> ContactOf(const TLnxAbstractObject& node, const TLenexPtr& document);
// The events of the EVENTS of the given PERIODs, in one of the event sort orders.
std::shared_ptr<const lnx::IQbLenexEvents> EventsOf(const std::vector<TLnxAbstractObject*>& periods, int sortOrder,
                                                    lnx::TQbRoundSet rounds, const TLenexPtr& document);

}  // namespace lnxview
