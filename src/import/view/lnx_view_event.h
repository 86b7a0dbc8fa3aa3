// Views of EVENT and CAT nodes.
#pragma once

#include "import/view/lnx_view_object.h"
#include "lenex/model/qb_lenex_agegroup_intf.h"
#include "lenex/model/qb_lenex_event_intf.h"

namespace lnxview {

// View of one EVENT node; it holds only the node and the document, so each getter reads the tree
// afresh.
class TLnxEvent final : public TLnxManagedObject, public lnx::IQbLenexEvent {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::shared_ptr<const lnx::IQbLenexAgeGroups> GetAgeGroups() const override;
  std::string GetDistanceText() const override;
  std::shared_ptr<const lnx::IQbLenexEntries> GetEntries(
      int sortOrder, const std::shared_ptr<const lnx::IQbLenexClub>& club) const override;
  std::string GetTitle() const override;
  std::shared_ptr<const lnx::IQbLenexFee> GetFee() const override;
  // The SEX text is turned into a gender code by the language service.
  int GetGender() const override { return GenderOfText(Data(legacy::kSex)); }
  std::string GetGenderName() const override;
  std::shared_ptr<const lnx::IQbLenexHeats> GetHeats() const override;
  // Both bases declare GetId; this override answers with the node's id.
  int GetId() const override { return TLnxManagedObject::GetId(); }
  int GetMaxEntries() const override;
  // NUM is read as an integer.
  int GetNumber() const override { return DataInt(legacy::kNum); }
  std::string GetNumberText() const override;
  std::shared_ptr<const lnx::IQbLenexEvent> GetPreviousEvent() const override;
  int GetOrder() const override { return DataInt(legacy::kOrder); }
  std::string GetSortKey() const override;
  std::shared_ptr<const lnx::IQbLenexResults> GetResults() const override;
  int GetRound() const override;
  std::string GetRoundName() const override;
  std::shared_ptr<const lnx::IQbLenexSession> GetSession() const override;
  qb::TDateTime GetDaytime() const override;
  qbsw::TQbSwSwimStyle GetSwimStyle() const override;
  std::string GetSwimStyleText() const override;
  std::shared_ptr<const lnx::IQbLenexTimeStandardRefs> GetTimeStandardRefs() const override;
  std::int32_t GetTimeStandard(int course, int listType) const override;

  // The results of this event, of one CAT id only when given, in result order.
  std::shared_ptr<lnx::IQbLenexResults> ResultsOf(const int* catId) const;

 private:
  // The course of the owning PERIOD, or 0 when the event has none.
  int SessionCourse() const;
};

// View of one CAT node. It never reports masters or total groups, and its level texts are always
// empty.
class TLnxAgeGroup final : public TLnxManagedObject, public lnx::IQbLenexAgeGroup {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetText() const override;
  bool IsMasters() const override { return false; }
  int GetGender() const override;
  std::string GetGenderName() const override;
  int GetId() const override { return TLnxManagedObject::GetId(); }
  bool IsTotal() const override { return false; }
  qbsw::TQbSwAgeRange GetRange() const override;
  std::string GetLevelMax() const override { return {}; }
  std::string GetLevelMin() const override { return {}; }
  // The NAME text, which may be empty; GetDisplayName then falls back to the age range.
  std::string GetName() const override { return Data(legacy::kName); }
  std::shared_ptr<const lnx::IQbLenexRankings> GetRankings() const override;
  std::shared_ptr<const lnx::IQbLenexResults> GetResults() const override;
  std::string GetDisplayName(int mode) const override;
  std::int32_t GetTimeStandard(int course, int listType) const override;

 private:
  // The EVENT two parents up, or null when the CAT sits at another depth or under another kind.
  TLnxAbstractObject* Event() const { return Up(2, legacy::kEvent); }
};

}  // namespace lnxview
