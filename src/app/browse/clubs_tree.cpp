/*
 * Builds the clubs tree: one root group per nation code, each holding its clubs, which
 * AddClubMembers fills with members. Members are counted into both the club's and the group's
 * statistic. TGroupList finds or makes the group for a code, with the "other" group made first for
 * clubs without a nation. After all clubs are added, SortLevel orders every level, and only then
 * is the other group's code replaced by its language text.
 */
#include "app/browse/clubs_tree.h"

#include <algorithm>

#include "app/browse/club_members.h"
#include "app/browse/club_name.h"
#include "base/qb_strings.h"
#include "frame/language/language_manager.h"

namespace app {

using Kind = TNodeData::Kind;

namespace {
// Maps any int to -1, 0 or 1.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// The top-level group nodes by code, in the order they were made.
class TGroupList {
 public:
  TGroupList(TBrowseNodes& roots, const TFlagMap& flags) : roots_(roots), flags_(flags) {}

  // Searches linearly by code. The index into codes_ matches roots_ because both grow together
  // here, and nothing else may add roots while this list is in use.
  TBrowseNode& GroupNode(const std::string& code) {
    for (size_t i = 0; i < codes_.size(); ++i)
      if (codes_[i] == code) return roots_[i];
    // A nation whose code has no flag gets the generic nation icon.
    int flag = flags_.IndexOf(code);
    auto data = std::make_shared<TNodeData>();
    data->kind = Kind::Group;
    data->statistic = std::make_shared<TClubStatistic>();
    codes_.push_back(code);
    // Groups are the only roots, so "after the last group" is the end.
    roots_.push_back({code, flag >= 0 ? flag : kIconNation, data, {}});
    return roots_.back();
  }

 private:
  TBrowseNodes& roots_;
  const TFlagMap& flags_;
  std::vector<std::string> codes_;
};

// The sort is stable, so nodes that compare equal keep the order they were added in.
void SortLevel(TBrowseNodes& nodes, int level) {
  std::stable_sort(nodes.begin(), nodes.end(),
                   [level](const TBrowseNode& a, const TBrowseNode& b) { return TrvClubsCompare(a, b, level) < 0; });
  for (TBrowseNode& node : nodes) SortLevel(node.children, level + 1);
}
}  // namespace

int TrvClubsCompare(const TBrowseNode& a, const TBrowseNode& b, int level) {
  // At level 2, an athlete and a relay node compare by icon, the higher icon first. Every other
  // pair compares by text.
  if (level == 2 && a.icon != b.icon && (a.icon == kIconAthlete || a.icon == kIconRelay) &&
      (b.icon == kIconAthlete || b.icon == kIconRelay))
    return a.icon > b.icon ? -1 : 1;
  return Sign(a.text.compare(b.text));
}

std::string ClubFlagKey(const lnx::IQbLenexClub& club) {
  std::string nation = club.GetNation();
  // The key is "nation_code", or empty for a club without a nation, so such a club skips the flag
  // lookup.
  return nation.empty() ? std::string() : nation + "_" + club.GetCode();
}

TBrowseNodes FillClubsTree(const lnx::IQbLenexMeet& meet, const TFlagMap& flags, const TScanProgress& progress) {
  TBrowseNodes roots;
  // A group node is reached again for each club; roots grows only when a new group is made, so a
  // reference to one is held only within one club's step.
  TGroupList groups(roots, flags);
  // Makes the "other" group first, so it exists even when every club names a nation.
  groups.GroupNode(kOtherGroupCode);
  int count = 0;
  TEntryCounter counter;
  auto clubs = meet.GetClubs(lnx::kClubsByName);
  if (clubs) {
    for (const auto& club : *clubs) {
      if (progress) progress(++count);
      std::string nation = club->GetNation();
      std::string flagKey = ClubFlagKey(*club);
      TBrowseNode& group = groups.GroupNode(nation.empty() ? std::string(kOtherGroupCode) : nation);
      // A club whose key has no flag falls back to the club icon.
      int flag = flagKey.empty() ? -1 : flags.IndexOf(flagKey);
      auto data = std::make_shared<TNodeData>();
      data->kind = Kind::Club;
      data->statistic = std::make_shared<TClubStatistic>(club);
      TBrowseNode clubNode{ClubDisplayName(*club), flag >= 0 ? flag : kIconClub, data, {}};
      AddClubMembers(*club, clubNode, *data->statistic, *group.data->statistic, counter);
      group.children.push_back(std::move(clubNode));
    }
  }
  SortLevel(roots, 0);
  for (TBrowseNode& root : roots) {
    // The group is renamed after sorting, so it was placed by its code rather than by the
    // translated text.
    if (root.text == kOtherGroupCode && root.data && root.data->kind == Kind::Group) {
      root.text = frame::Language().GetText('V', 10);
      break;
    }
  }
  return roots;
}

std::string ClubsScannedText(int count) { return qb::Format("%d clubs scanned ...", count); }

}  // namespace app
