/*
 * Builds and checks the legacy meet tree held by TLenex. NewDocument gives a fresh root with a
 * CONSTRUCTOR and its CONTACT, the converters fill that root, and Prepare then supplies defaults
 * and reports duplicate ids as errors. Messages carry their source line unless it is 0. Prepare
 * runs at most once per document, until Clear resets the flag.
 */
#include "import/framework/lnx_legacy_document.h"

#include <exception>
#include <set>
#include <utility>

#include "base/qb_strings.h"
#include "lenex/qb_maker_contact.h"

namespace legacy {

namespace {

// The CONTACT data elements the maker's contact fields go to.
struct TContactKind {
  const char* key;
  TLnxKind kind;
};
// Pairs each maker contact key with the CONTACT element it fills; a maker field whose key is not
// listed here is not copied.
constexpr TContactKind kContactKinds[] = {{"name", kName},        {"street", kStreet}, {"zip", kZip},
                                          {"city", kPlace},       {"phone", kPhone},   {"email", kEmail},
                                          {"internet", kInternet}};

void SetDataWhenMissing(TLnxAbstractObject& node, TLnxKind kind, const char* text) {
  if (!node.HasChild(kind)) node.SetData(kind, text);
}

// What follows the first `marker` of the text, trimmed; none when there is no marker.
bool After(std::string_view& text, std::string_view marker) {
  size_t at = text.find(marker);
  // On no match the text is left unchanged, so a failed step in a chain of calls leaves nothing
  // half-consumed.
  if (at == std::string_view::npos) return false;
  text = qb::TrimView(text.substr(at + marker.size()));
  return true;
}

}  // namespace

void TLenex::Clear() {
  root_.reset();
  warnings_.clear();
  errors_.clear();
  prepared_ = false;
}

void TLenex::NewDocument(const std::string& name, const std::string& version) {
  Clear();
  root_ = std::make_unique<TLnxObject>(kLenex);
  root_->SetData(kVersion, kLegacyDocumentVersion);
  auto& constructor = root_->GetOrCreateObject(kConstructor);
  constructor.SetData(kName, name);
  constructor.SetData(kVersion, version);
  auto& contact = constructor.GetOrCreateObject(kContact);
  // Each table entry is matched against every maker field by key, so the CONTACT children are
  // appended in this table's order and a key without a maker field is skipped.
  for (const TContactKind& c : kContactKinds)
    for (const auto& field : lnx::kMakerContact)
      if (std::string_view(field.key) == c.key) contact.SetData(c.kind, field.value);
}

void TLenex::AddMessage(const std::string& text, int line, bool isWarning) {
  std::string message = line == 0 ? text : qb::Format("Line %d: %s", line, text.c_str());
  (isWarning ? warnings_ : errors_).push_back(std::move(message));
}

std::vector<TLnxAbstractObject*> TLenex::Competitions() const { return MembersOf(root_.get(), kCompetitions); }

void TLenex::Prepare() {
  if (prepared_) return;
  // An exception from one competition stops the walk, so later competitions stay unprepared; its
  // text goes to the errors, and prepared_ is still set, so a second call does not retry.
  try {
    for (TLnxAbstractObject* competition : Competitions()) PrepareCompetition(*competition);
  } catch (const std::exception& e) {
    AddMessage(e.what(), 0, false);
  }
  prepared_ = true;
}

void TLenex::PrepareCompetition(TLnxAbstractObject& competition) {
  SetDataWhenMissing(competition, kPl, "50");
  SetDataWhenMissing(competition, kPm, "m");
  SetDataWhenMissing(competition, kTi, "A");

  std::set<int> eventIds;
  std::set<std::pair<int, int>> catIds;
  for (TLnxAbstractObject* period : MembersOf(&competition, kPeriods))
    for (TLnxAbstractObject* event : MembersOf(period, kEvents)) {
      // GetDataInt answers 0 for a missing count, an unparsable count and "0" alike, so all three
      // become 1.
      if (event->GetDataInt(kDisCnt) == 0) event->SetData(kDisCnt, "1");
      SetDataWhenMissing(*event, kSex, "X");
      SetDataWhenMissing(*event, kType, "TIM");
      // Event ids are checked across all periods of the competition. An event that is not a
      // TLnxObject, or has no id, counts as 0, so a second such event is reported.
      int eventId = IdOf(event);
      if (!eventIds.insert(eventId).second) {
        AddMessage("Duplicate EVENT id !", event->Line(), false);
        event->SetState(kStateDuplicateId);
      }
      // CAT ids need only be unique within their event, because the key is the (event id, cat id)
      // pair: cat 1 under events 1 and 2 passes.
      for (TLnxAbstractObject* cat : MembersOf(event, kCats))
        if (!catIds.insert({eventId, IdOf(cat)}).second) {
          AddMessage("Duplicate CAT id !", cat->Line(), false);
          cat->SetState(kStateDuplicateId);
        }
    }

  std::set<int> personIds;
  for (TLnxAbstractObject* club : MembersOf(&competition, kClubs)) {
    // Gives a club without PERSONS an empty one; person ids are checked across all clubs of the
    // competition.
    club->GetOrCreateObject(kPersons);
    for (TLnxAbstractObject* person : MembersOf(club, kPersons))
      if (!personIds.insert(IdOf(person)).second) {
        AddMessage("Duplicate PERSON id !", person->Line(), false);
        person->SetState(kStateDuplicateId);
      }
  }
}

std::string TLenex::GetEncodingName() const {
  std::string_view text = xmlDeclaration_;
  // For `<?xml version="1.0" encoding="UTF-8"?>` the three steps leave `UTF-8"?>`, and the text up
  // to the next quote gives "UTF-8".
  if (!After(text, "encoding") || !After(text, "=") || !After(text, "\"")) return {};
  size_t end = text.find('"');
  return end == std::string_view::npos ? std::string() : std::string(qb::TrimView(text.substr(0, end)));
}

}  // namespace legacy
