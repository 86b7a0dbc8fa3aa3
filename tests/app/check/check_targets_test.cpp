// Where the window shows a finding: the node of the events tree whose list holds the result, with
// its row, or the participant's node of the participants tree.
#include "app/check/check_targets.h"

#include <gtest/gtest.h>

#include "app/browse/clubs_tree.h"
#include "app/browse/events_list.h"
#include "app/browse/events_tree.h"
#include "app/flag_map.h"
#include "import/registry/open_result_file.h"
#include "lenex/model/qb_lenex_agegroup_intf.h"
#include "lenex/model/qb_lenex_entry_intf.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "test_support.h"

namespace {

using Kind = app::TNodeData::Kind;

// Keeps the opened outcome together with its meet, both flattened trees and the findings, so one
// call prepares everything TCheckTargets and the lookups below need.
struct TCheckedMeet {
  imp::TOpenOutcome outcome;
  std::shared_ptr<const lnx::IQbLenexMeet> meet;
  app::TSearchNodes events, participants;
  std::vector<app::TCheckFinding> findings;
};

// On any failure, the partly filled result is returned with a null meet, and callers test `meet`
// before using anything else.
TCheckedMeet Check(const std::string& file, int meetIndex = 0) {
  TCheckedMeet m;
  m.outcome = imp::OpenResultDocument(file);
  if (!m.outcome.document || !m.outcome.document->GetMeets()) return m;
  m.meet = m.outcome.document->GetMeets()->GetItem(meetIndex);
  if (!m.meet) return m;
  // Both trees are flattened from the same meet, so the node indexes that TCheckTargets returns
  // index these two vectors; the participants tree gets an empty flag map.
  m.events = app::FlattenTree(app::FillEventsTree(*m.meet));
  m.participants = app::FlattenTree(app::FillClubsTree(*m.meet, app::TFlagMap()));
  m.findings = app::CheckDocument(*m.meet);
  return m;
}

// The event and age group a node of the events tree lists.
std::pair<int, int> EventAndGroup(const app::TSearchNode& node) {
  // An age group node has no event of its own, so the event comes from its parent node; an event
  // node reports age group 0.
  if (node.data->kind == Kind::AgeGroup) return {node.parent->event->GetId(), node.data->ageGroup->GetId()};
  return {node.data->event->GetId(), 0};
}

// The result a row of the node's list shows.
std::shared_ptr<const lnx::IQbLenexResult> RowResult(const app::TSearchNode& node, int row) {
  // Rebuilds the rows that the node's list shows, from the event and, for an age group node, its
  // age group, so a target's row index can be turned back into a result; a list with no results
  // gives null.
  const bool group = node.data->kind == Kind::AgeGroup;
  const auto rows =
      app::EventsListRows(group ? *node.parent->event : *node.data->event, group ? node.data->ageGroup : nullptr);
  return rows.results ? rows.results->GetItem(row) : nullptr;
}

TEST(CheckTargets, AgeGroupFindingGoesToItsAgeGroupAndRowAndRelayFindingToItsRow) {
  // The fixture yields exactly three findings in a fixed order: an age-group finding first and a
  // relay-legs finding second.
  const TCheckedMeet m = Check(testing_support::DataPath("copy_text/meet.lef"));
  ASSERT_TRUE(m.meet);
  const app::TCheckTargets targets(*m.meet, m.events, m.participants);
  ASSERT_EQ(m.findings.size(), 3u);
  // age-group [eventid=10] [agegroupid=101] [athleteid=11]
  const app::TCheckFinding& age = m.findings[0];
  ASSERT_EQ(age.kind, "age-group");
  // A negative node index or row means there is no target on that page, so each index is asserted
  // non-negative before use.
  const app::TCheckTarget ageTarget = targets.Of(age.where);
  ASSERT_GE(ageTarget.eventsNode, 0);
  const app::TSearchNode& ageNode = m.events[static_cast<size_t>(ageTarget.eventsNode)];
  EXPECT_EQ(EventAndGroup(ageNode), std::make_pair(10, 101));
  ASSERT_GE(ageTarget.row, 0);
  EXPECT_EQ(RowResult(ageNode, ageTarget.row)->GetAthlete()->GetId(), 11);
  ASSERT_GE(ageTarget.participantsNode, 0);
  EXPECT_EQ(m.participants[static_cast<size_t>(ageTarget.participantsNode)].data->athlete->GetId(), 11);
  // "event, age group – athlete" as the trees name them.
  const app::TSearchNode* eventNode = nullptr;
  for (const auto& node : m.events)
    if (node.data && node.data->kind == Kind::Event && node.data->event->GetId() == 10) eventNode = &node;
  ASSERT_TRUE(eventNode);
  // The expected text is the event node's text, a comma, the age group node's text, an en dash
  // (UTF-8 E2 80 93) and the participant node's text.
  EXPECT_EQ(targets.WhereText(age.where), eventNode->text + ", " + ageNode.text + " \xE2\x80\x93 " +
                                              m.participants[static_cast<size_t>(ageTarget.participantsNode)].text);

  // relay-legs [eventid=30] [relay=0.0]: the event lists the relay's result.
  const app::TCheckFinding& relay = m.findings[1];
  ASSERT_EQ(relay.where.relay, "0.0");
  const app::TCheckTarget relayTarget = targets.Of(relay.where);
  ASSERT_GE(relayTarget.eventsNode, 0);
  const app::TSearchNode& relayNode = m.events[static_cast<size_t>(relayTarget.eventsNode)];
  EXPECT_EQ(EventAndGroup(relayNode).first, 30);
  ASSERT_GE(relayTarget.row, 0);
  // The relay's row must show a relay result, not an athlete's.
  EXPECT_TRUE(RowResult(relayNode, relayTarget.row)->GetRelay());
  ASSERT_GE(relayTarget.participantsNode, 0);
  EXPECT_EQ(m.participants[static_cast<size_t>(relayTarget.participantsNode)].data->kind, Kind::Relay);
}

// Over every real file: a finding of a result goes to a node of its event whose list shows that
// result; a finding of an athlete alone goes to the athlete's node.
TEST(CheckTargets, EveryRealFindingIsFoundOnItsPage) {
  std::vector<std::string> files;
  for (const char* folder : {"lenex3", "dsv", "sdif"})
    for (const auto& file :
         testing_support::RealDataFiles(folder, {".lef", ".lxf", ".zip", ".dsv6", ".dsv7", ".cl2", ".sd3"}))
      files.push_back(file);
  if (files.empty()) GTEST_SKIP() << "no real data";
  // `results` counts findings placed on a row, `athletes` counts findings placed on an athlete's
  // node, and `unlisted` counts result findings that fall back to the participants tree.
  int results = 0, athletes = 0, unlisted = 0;
  for (const auto& file : files) {
    const TCheckedMeet m = Check(file);
    if (!m.meet) continue;
    const app::TCheckTargets targets(*m.meet, m.events, m.participants);
    for (const auto& f : m.findings) {
      const app::TCheckTarget target = targets.Of(f.where);
      const std::string context = file + " " + f.kind + " " + app::WhereTags(f.where);
      EXPECT_FALSE(targets.WhereText(f.where).empty()) << context;
      // When no list of the event shows the result, the target falls back to the athlete's node,
      // or to a relay node when the finding names no athlete.
      if (f.where.eventId > 0 && target.eventsNode < 0) {
        // No list of the event shows the result: the participant's node instead.
        ASSERT_GE(target.participantsNode, 0) << context;
        const app::TNodeData& data = *m.participants[static_cast<size_t>(target.participantsNode)].data;
        if (f.where.athleteId > 0)
          EXPECT_EQ(data.athlete->GetId(), f.where.athleteId) << context;
        else
          EXPECT_EQ(data.kind, Kind::Relay) << context;
        ++unlisted;
      } else if (f.where.eventId > 0) {
        const app::TSearchNode& node = m.events[static_cast<size_t>(target.eventsNode)];
        EXPECT_EQ(EventAndGroup(node).first, f.where.eventId) << context;
        // The age group is compared only when the target is an age group node; a finding with an
        // age group may also land on the event's own node.
        if (f.where.ageGroupId > 0 && node.data->kind == Kind::AgeGroup)
          EXPECT_EQ(EventAndGroup(node).second, f.where.ageGroupId) << context;
        // Only findings about an athlete's or a relay's result need a row; other event findings
        // stop at the node.
        if (f.where.athleteId > 0 || !f.where.relay.empty()) {
          ASSERT_GE(target.row, 0) << context;
          auto result = RowResult(node, target.row);
          if (f.where.athleteId > 0)
            EXPECT_EQ(result->GetAthlete()->GetId(), f.where.athleteId) << context;
          else
            EXPECT_TRUE(result->GetRelay()) << context;
          ++results;
        }
      } else if (f.where.athleteId > 0) {
        ASSERT_GE(target.participantsNode, 0) << context;
        EXPECT_EQ(m.participants[static_cast<size_t>(target.participantsNode)].data->athlete->GetId(),
                  f.where.athleteId)
            << context;
        ++athletes;
      }
    }
  }
  // Each kind of target must occur at least once across the files, and fallbacks must be fewer
  // than findings placed on a row.
  EXPECT_GT(results, 0);
  EXPECT_GT(athletes, 0);
  EXPECT_LT(unlisted, results);
}

}  // namespace
