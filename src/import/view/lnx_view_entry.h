// Views of ENTRY, RESULT, SPLIT and POSITION nodes, and how an event's entries and results are
// gathered from the clubs' persons and relays.
//
// A result keeps its heat, lane, entry time and meet info on the ENTRY of the same person or
// relay for the same event (EID); that ENTRY is made when missing.
#pragma once

#include "import/view/lnx_view_object.h"
#include "lenex/model/qb_lenex_entry_intf.h"

namespace lnxview {

template <class Intf>
class TLnxEntryOf : public TLnxManagedObject, public Intf {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::string GetBirthYearText() const override;
  std::shared_ptr<const lnx::IQbLenexAthlete> GetAthlete() const override;
  std::shared_ptr<const lnx::IQbLenexClub> GetClub() const override;
  int GetGender() const override;
  std::int32_t GetEntryTime() const override;
  std::string GetEntryTimeText() const override;
  std::shared_ptr<const lnx::IQbLenexEvent> GetEvent() const override;
  std::shared_ptr<const lnx::IQbLenexHeat> GetHeat() const override;
  int GetLane() const override { return EntryNode().GetDataInt(legacy::kLane); }
  std::shared_ptr<const lnx::IQbLenexMeetInfo> GetMeetInfo() const override;
  std::string GetName(bool withGender) const override;
  std::shared_ptr<const lnx::IQbLenexPositions> GetRelayPositions() const override;
  std::shared_ptr<const lnx::IQbLenexRelay> GetRelay() const override;
  int GetStatus() const override;

 protected:
  // The node that holds the entry data.
  virtual TLnxAbstractObject& EntryNode() const = 0;
  TLnxAbstractObject* Owner() const { return static_cast<TLnxAbstractObject*>(node_->Up(2)); }

 private:
  mutable std::shared_ptr<const lnx::IQbLenexEvent> event_;
  mutable bool eventLooked_ = false;
};

class TLnxEntry final : public TLnxEntryOf<lnx::IQbLenexEntry> {
 public:
  using TLnxEntryOf::TLnxEntryOf;

 protected:
  TLnxAbstractObject& EntryNode() const override { return Object(); }
};

class TLnxResult final : public TLnxEntryOf<lnx::IQbLenexResult> {
 public:
  using TLnxEntryOf::TLnxEntryOf;
  // The result in the list of one of the age groups that rank it: its place is the one that
  // group gives it.
  TLnxResult(TLnxAbstractElement* node, TLenexPtr document, int listedCat)
      : TLnxEntryOf(node, std::move(document)), listedCat_(listedCat) {}
  int GetStatus() const override { return GetResultStatus(); }
  std::shared_ptr<const lnx::IQbLenexAgeGroup> GetAgeGroup() const override;
  std::string GetComment() const override { return Data(legacy::kComment); }
  std::string GetFine() const override { return Data(legacy::kFine); }
  int GetId() const override { return TLnxManagedObject::GetId(); }
  int GetPlace() const override;
  std::string GetPlaceText() const override;
  int GetPoints() const override { return DataInt(legacy::kPoints); }
  int GetReactionTime() const override;
  std::shared_ptr<const lnx::IQbLenexSplits> GetSplits() const override;
  int GetResultStatus() const override;
  std::int32_t GetSwimTime() const override;
  std::string GetSwimTimeText() const override;
  qb::TDateTime GetTimestamp() const override { return 0; }

 protected:
  TLnxAbstractObject& EntryNode() const override;

 private:
  // In the list of an age group the place that group gives; elsewhere (the event's list, an
  // athlete's results, the club counters) the best place any group gives.
  int Rank() const;

  mutable TLnxAbstractObject* entry_ = nullptr;
  // The empty entry read for a result whose swimmer has no entry in its event; never added to
  // the tree, so reading a result does not change the event's entries.
  mutable std::unique_ptr<legacy::TLnxObject> ownEntry_;
  int listedCat_ = 0;
};

class TLnxPosition final : public TLnxManagedObject, public lnx::IQbLenexPosition {
 public:
  using TLnxManagedObject::TLnxManagedObject;
  std::shared_ptr<const lnx::IQbLenexAthlete> GetAthlete() const override;
  int GetAthleteId() const override { return DataInt(legacy::kPid); }
  std::shared_ptr<const lnx::IQbLenexMeetInfo> GetMeetInfo() const override;
  int GetNumber() const override { return DataInt(legacy::kNum); }
  int GetReactionTime() const override;
  int GetStatus() const override;
};

// RT as hundredths; -32768 when it is not a number.
int ReactionTimeOf(const TLnxAbstractObject& node);

// The ENTRY (or RESULT) members of the owners' ENTRIES (RESULTS), those in events of the rounds
// in the set only, in an entry sort order.
std::shared_ptr<const lnx::IQbLenexEntries> OwnEntries(const std::vector<TLnxAbstractObject*>& owners, int sortOrder,
                                                       lnx::TQbRoundSet rounds, const TLenexPtr& document);
std::shared_ptr<const lnx::IQbLenexResults> OwnResults(const TLnxAbstractObject& owner, int sortOrder,
                                                       lnx::TQbRoundSet rounds, const TLenexPtr& document);

// The entries of an event from every person and relay of every club (or of the one club), in
// an entry sort order.
std::shared_ptr<const lnx::IQbLenexEntries> EventEntries(const TLnxAbstractObject* competition,
                                                         const TLnxAbstractElement* club, int eventId, int sortOrder,
                                                         const TLenexPtr& document);
// The results of an event (those one CAT ranks when its id is given, with their places there), in
// result order.
std::shared_ptr<lnx::IQbLenexResults> EventResults(const TLnxAbstractObject* competition, int eventId, const int* catId,
                                                   const TLenexPtr& document);

}  // namespace lnxview
