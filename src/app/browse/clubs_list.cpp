/*
 * Draws the participants page list into a TListPainter. For a node at level 1 or less it draws the
 * node's statistic counters and a club's contact block. For an athlete or relay it draws the
 * results, or the entries when there are no results. DrawClubsList picks the rows, builds the
 * header with HeaderFor, fixes the last column's width, measures the rows with FittedWidths and
 * then calls DrawResults or DrawEntries with the fitted TColumnEdges. Those two therefore depend
 * on the same six column indices. Each row moves y down by 15, or by 17 after any detail lines
 * below it.
 */
#include "app/browse/clubs_list.h"

#include <algorithm>

#include "app/browse/detail_lines.h"
#include "app/browse/list_columns.h"
#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "lenex/model/qb_lenex_agegroup_intf.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "lenex/model/qb_lenex_heat_intf.h"
#include "swim/qbsw_codes.h"

namespace app {

namespace {
// The language text of each counter.
constexpr int kCounterText[11] = {0, 14, 15, 16, 18, 19, 20, 21, 17, 23, 22};
// The order the counters are drawn in. Each value indexes kCounterText, so that table has 11 slots
// and slot 0 is never read.
constexpr int kCounterOrder[10] = {8, 4, 5, 6, 7, 1, 2, 3, 10, 9};

// Gives an empty string for a result without an age group, so the column and its measurement get
// nothing.
std::string AgeGroupText(const lnx::IQbLenexResult& item) {
  auto ageGroup = item.GetAgeGroup();
  return ageGroup ? ageGroup->GetDisplayName(lnx::kAgeGroupNameGenderWhenOther) : std::string();
}

// The widths the list is drawn with: its widest swim styles, age groups and times measured.
std::vector<int> FittedWidths(const TListPainter& painter, const TClubsListRequest& request, std::vector<int> widths,
                              const lnx::IQbLenexResults* results, const lnx::IQbLenexEntries* entries) {
  // Each need keeps the widest text measured, using the same draw flags the rows use (bold or
  // italic times), so the fitted width matches what is drawn. The filter on invalid results
  // mirrors DrawResults, so hidden rows take no width.
  TColumnNeed style, ageGroup, time;
  auto measureStyle = [&](const lnx::IQbLenexEntry& item) {
    if (auto event = item.GetEvent()) style.Measure(painter, event->GetSwimStyleText(), kDrawLeft);
  };
  // Exactly one list is passed. Entries give no age group text, so that need keeps whatever it
  // holds unmeasured.
  if (results) {
    for (const auto& result : *results) {
      const bool valid = qbsw::IsValidResultStatus(result->GetResultStatus());
      if (!valid && request.onlyValids) continue;
      measureStyle(*result);
      ageGroup.Measure(painter, AgeGroupText(*result), kDrawLeft);
      time.Measure(painter, result->GetSwimTimeText(), valid ? kDrawBold : kDrawItalic);
    }
  } else if (entries) {
    for (const auto& entry : *entries) {
      measureStyle(*entry);
      time.Measure(painter, entry->GetEntryTimeText(), kDrawLeft);
    }
  }
  // The measured needs, the pane width and the shareFreeWidth flag go to FitTextsAndTime, whose
  // answer replaces the section widths.
  return FitTextsAndTime(std::move(widths), style.Get(), ageGroup.Get(), time.Get(), request.paneWidth,
                         request.shareFreeWidth);
}

// Writes each non-blank line at x 10 and moves y down 15, so missing fields leave no gaps. Returns
// the y below the last line.
int DrawContact(TListPainter& painter, const lnx::IQbLenexContact& contact, int y) {
  frame::TLanguage& language = frame::Language();
  auto line = [&](const std::string& text) {
    if (qb::Trim(text).empty()) return;
    painter.DrawText(10, y, 0, kDrawLeft, text);
    y += 15;
  };
  // A label is written only with a non-empty value, so no label stands alone.
  auto labelled = [&](const std::string& label, const std::string& value) {
    if (!value.empty()) line(label + value);
  };
  line(language.GetText('V', 24));
  line(contact.GetName());
  line(contact.GetStreet());
  line(contact.GetStreet2());
  // With neither zip nor city this text is a single blank, which the trim check in line() skips.
  line(contact.GetZip() + " " + contact.GetCity());
  labelled(language.GetText('V', 25), contact.GetPhone());
  labelled(language.GetText('V', 26), contact.GetFax());
  labelled("Email: ", contact.GetEmail());
  labelled("URL: ", contact.GetInternet());
  return y;
}

// In results mode the last column is 40 wide with a point table and 0 without one. In entries mode
// it is 70 wide and left-aligned for heat and lane.
TListHeader HeaderFor(bool resultsMode, bool pointTable) {
  frame::TLanguage& language = frame::Language();
  TListHeader header;
  header.visible = true;
  if (resultsMode) {
    header.timeTitle = language.GetText('V', 11);
    header.lastTitle = language.GetText('V', 12);
    header.lastAlign = TListHeader::Align::Centre;
    header.lastWidth = pointTable ? 40 : 0;
  } else {
    header.timeTitle = language.GetText('S', 17);
    header.lastTitle = language.GetText('V', 13);
    header.lastAlign = TListHeader::Align::Left;
    header.lastWidth = 70;
  }
  return header;
}

// The separator runs to the right edge of column 4, but at least 300 beyond column 0's width. For
// example, with Width(0) 30 and Right(4) 250 it ends at max(249, 330) = 330.
int SeparatorEnd(const TColumnEdges& cols) { return std::max(cols.Right(4) - 1, cols.Width(0) + 300); }

void DrawResults(TListPainter& painter, const TClubsListRequest& request, const TColumnEdges& cols,
                 const lnx::IQbLenexResults& results) {
  // m is one left of column 4's centre. Places are centred there, and it is also the right bound
  // handed to DrawDetailLines.
  const int m = cols.Left(4) + cols.Width(4) / 2 - 1;
  int y = 5;
  for (const auto& result : results) {
    const bool valid = qbsw::IsValidResultStatus(result->GetResultStatus());
    if (!valid && request.onlyValids) continue;
    auto event = result->GetEvent();
    // A result without an event counts as a timed final, so it gets a bold place and no round
    // name.
    const int round = event ? event->GetRound() : qbsw::kRoundTim;
    if (event) {
      PutFittedText(painter, cols.Width(0) / 2, y, 0, kDrawCentre, std::to_string(event->GetNumber()));
      PutFittedText(painter, cols.Left(1) + 3, y, cols.Width(1) - 6, kDrawLeft, event->GetSwimStyleText());
    }
    PutFittedText(painter, cols.Left(2) + 3, y, cols.Width(2) - 6, kDrawLeft, AgeGroupText(*result));
    PutFittedText(painter, cols.Right(3) - 3, y, 0, kDrawRight | (valid ? kDrawBold : kDrawItalic),
                  result->GetSwimTimeText());
    // Heats and semi-finals rank nothing final: their places are not bold.
    if (round == qbsw::kRoundPre || round == qbsw::kRoundSem)
      PutFittedText(painter, m, y, 0, kDrawCentre, result->GetPlaceText());
    else
      PutFittedText(painter, m - 2, y, 0, kDrawCentre | kDrawBold, result->GetPlaceText());
    std::string note = result->GetComment();
    // Rounds other than the timed final and kRoundFht put their round name before the comment. An
    // empty comment gives "(name)", and a comment c gives "(name), c".
    if (round != qbsw::kRoundTim && round != qbsw::kRoundFht && event) {
      std::string roundName = event->GetRoundName();
      note = note.empty() ? "(" + roundName + ")" : "(" + roundName + "), " + note;
    }
    PutFittedText(painter, cols.Right(5) + 5, y, 0, kDrawLeft, note);
    // Points are centred in column 5 and only drawn when positive, so a 0 leaves the cell blank.
    if (result->GetPoints() > 0)
      PutFittedText(painter, (cols.Left(5) + cols.Right(5)) / 2 - 2, y, 0, kDrawCentre,
                    std::to_string(result->GetPoints()));
    // With split on, the intermediate times go below the row, then a separator 14 below them. The
    // next row starts 17 below the last detail line instead of the usual 15.
    if (request.split) {
      y = DrawDetailLines(painter, *result, m, cols.Width(0), y);
      painter.DrawLine(5, y + 14, SeparatorEnd(cols), y + 14, 1);
      y += 17;
    } else {
      y += 15;
    }
  }
}

// Unlike DrawResults there is no valid-only filter here, since entries have no result status.
void DrawEntries(TListPainter& painter, const TColumnEdges& cols, const lnx::IQbLenexEntries& entries) {
  const int m = cols.Left(4) + cols.Width(4) / 2 - 1;
  int y = 5;
  for (const auto& entry : entries) {
    auto event = entry->GetEvent();
    const int round = event ? event->GetRound() : qbsw::kRoundTim;
    if (event) {
      PutFittedText(painter, cols.Width(0) / 2, y, 0, kDrawCentre, std::to_string(event->GetNumber()));
      PutFittedText(painter, cols.Left(1) + 3, y, cols.Width(1) - 6, kDrawLeft, event->GetSwimStyleText());
    }
    PutFittedText(painter, cols.Right(3) - 3, y, 0, kDrawRight, entry->GetEntryTimeText());
    // The round name is shown only for rounds other than the timed final, kRoundPre and kRoundFht.
    if (event && round != qbsw::kRoundTim && round != qbsw::kRoundPre && round != qbsw::kRoundFht)
      PutFittedText(painter, cols.Right(5) + 5, y, 0, kDrawLeft, event->GetRoundName());
    // Heat and lane; a lane without a known heat does not show the "no heat" number -1.
    auto heat = entry->GetLane() > 0 ? entry->GetHeat() : nullptr;
    // Heat and lane are shown in column 5 as "heat / lane" only when the heat number is positive.
    if (heat && heat->GetNumber() > 0)
      PutFittedText(painter, cols.Left(5) + 10, y, 0, kDrawLeft,
                    qb::Format("%d / %d", heat->GetNumber(), entry->GetLane()));
    // Relay entries list their swimmers through DrawDetailLines and are closed by a separator,
    // like split results.
    if (event && event->GetSwimStyle().IsRelay()) {
      y = DrawDetailLines(painter, *entry, m, cols.Width(0), y);
      painter.DrawLine(5, y + 14, SeparatorEnd(cols), y + 14, 1);
      y += 17;
    } else {
      y += 15;
    }
  }
}
}  // namespace

// Labels are drawn at x 10 and values right-aligned at 200. Counters at zero or below are skipped,
// so an empty statistic draws no lines.
int DrawClubStatistic(TListPainter& painter, const TClubStatistic& statistic) {
  frame::TLanguage& language = frame::Language();
  int y = 5;
  for (int counter : kCounterOrder) {
    int value = statistic.Get(counter);
    if (value <= 0) continue;
    painter.DrawText(10, y, 0, kDrawLeft, language.GetText('V', kCounterText[counter]));
    painter.DrawText(200, y, 0, kDrawRight, std::to_string(value));
    y += 15;
  }
  // Leaves a 10-pixel gap between the counters and the contact block.
  y += 10;
  // The group statistics made in FillClubsTree hold no club, so only club nodes can reach a
  // contact.
  if (statistic.Club())
    if (auto contact = statistic.Club()->GetContact()) y = DrawContact(painter, *contact, y);
  return y;
}

// Returns an outcome with drawn false when the node has no data, a level-1 node has no statistic,
// or a deeper node is neither an athlete nor a relay with its object set.
TClubsListOutcome DrawClubsList(TListPainter& painter, const TClubsListRequest& request) {
  TClubsListOutcome outcome;
  const TNodeData* data = request.data.get();
  if (!data) return outcome;
  if (request.level <= 1) {
    if (!data->statistic) return outcome;
    DrawClubStatistic(painter, *data->statistic);
    outcome.drawn = true;
    return outcome;
  }
  std::shared_ptr<const lnx::IQbLenexResults> results;
  std::shared_ptr<const lnx::IQbLenexEntries> entries;
  // Only an athlete is reported back in outcome.athlete, and relays leave it empty.
  if (data->kind == TNodeData::Kind::Athlete && data->athlete) {
    results = data->athlete->GetResults(lnx::kEntriesBySwimStyle, 0);
    entries = data->athlete->GetEntries(lnx::kEntriesBySwimStyle, 0);
    outcome.athlete = data->athlete;
  } else if (data->kind == TNodeData::Kind::Relay && data->relay) {
    results = data->relay->GetResults(lnx::kEntriesBySwimStyle, 0);
    entries = data->relay->GetEntries(lnx::kEntriesBySwimStyle, 0);
  } else {
    return outcome;
  }
  outcome.drawn = true;
  // Results win as soon as there is one. Otherwise the entries are drawn, even if they too are
  // empty or missing.
  outcome.resultsMode = results && results->GetCount() > 0;
  outcome.header = HeaderFor(outcome.resultsMode, request.pointTable);
  TColumnEdges cols(request.widths);
  // The last column's width is set before fitting, so FitTextsAndTime shares out the room left
  // beside it.
  cols.SetWidth(5, outcome.header.lastWidth);
  cols = TColumnEdges(FittedWidths(painter, request, cols.Widths(), outcome.resultsMode ? results.get() : nullptr,
                                   outcome.resultsMode ? nullptr : entries.get()));
  // The header takes the fitted widths, so its sections line up with the drawn columns.
  outcome.header.widths = cols.Widths();
  if (outcome.resultsMode)
    DrawResults(painter, request, cols, *results);
  else if (entries)
    DrawEntries(painter, cols, *entries);
  return outcome;
}

}  // namespace app
