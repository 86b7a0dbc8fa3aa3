/*
 * Builds a LENEX meet in the reader's element tree for readers that translate another format, with
 * clubs, athletes, sessions and events found or added beneath it. FindOrAddClub and
 * FindOrAddSession work through meet_, so AddMeet must be called before them; AddMeet also
 * restarts the athlete and event id counters and the set of session courses. FindOrAddSession
 * records each course it is asked for, and SetMeetCourse reads that set at the end to give the
 * meet a course. Numeric codes become LENEX text through the exchange code lists, and the lookups
 * compare that text.
 */
#include "lenex/reader/qb_lenex_reader_meet.h"

#include <algorithm>

#include "base/qb_strings.h"

namespace lnx {

namespace {

// Every code attribute is written and compared through this, so a found element matches only when
// its attribute holds exactly the exchange text of the code.
std::string_view Code(qbsw::TQbSwCodeList list, int code) { return qbsw::ExchangeCode(list, code); }

}  // namespace

TQbXmlElementPtr TQbLenexReaderMeet::AddMeet(const std::string& name, const std::string& city,
                                             const std::string& nation) {
  // The base adds the MEET without a course; SetMeetCourse may set one once all sessions are
  // known.
  meet_ = TQbLenexReader::AddMeet(name, qbsw::kCourseNone);
  meet_->SetAttribute("city", city);
  meet_->SetAttribute("nation", nation);
  // The counters restart so that a second meet numbers its athletes and events from 1 again.
  lastAthleteId_ = 0;
  lastEventId_ = 0;
  courses_ = 0;
  return meet_;
}

TQbXmlElementPtr TQbLenexReaderMeet::FindOrAddClub(const std::string& code, const std::string& name) {
  auto clubs = meet_->GetOrCreateChild("CLUBS");
  // Both code and name must match, ignoring ASCII case; a club with the same code but another name
  // gets its own CLUB.
  for (const auto& club : clubs->Children())
    if (qb::EqualsNoCaseAscii(club->GetAttribute("code"), code) &&
        qb::EqualsNoCaseAscii(club->GetAttribute("name"), name))
      return club;
  auto club = clubs->AddNewChild("CLUB");
  club->SetAttribute("name", name);
  club->SetAttribute("code", code);
  return club;
}

TQbXmlElementPtr TQbLenexReaderMeet::AddAthlete(const TQbXmlElementPtr& club, const std::string& lastName,
                                                const std::string& firstName, qb::TDateTime birthDate, int gender) {
  auto athlete = club->GetOrCreateChild("ATHLETES")->AddNewChild("ATHLETE");
  // Pre-increment: the first athlete of a meet gets id 1.
  athlete->SetAsInteger("athleteid", ++lastAthleteId_);
  athlete->SetAttribute("lastname", lastName);
  athlete->SetAttribute("firstname", firstName);
  athlete->SetAsDate("birthdate", birthDate);
  athlete->SetAttribute("gender", Code(qbsw::TQbSwCodeList::Gender, gender));
  return athlete;
}

TQbXmlElementPtr TQbLenexReaderMeet::FindOrAddSession(int course, int number, qb::TDateTime date) {
  // Recorded before the search, so a course counts for SetMeetCourse whether the session is found
  // or added.
  courses_ = qbsw::CodeSetWith(courses_, course);
  const std::string_view courseCode = Code(qbsw::TQbSwCodeList::Course, course);
  auto sessions = meet_->GetOrCreateChild("SESSIONS");
  int highest = 0;
  for (const auto& session : sessions->Children()) {
    // highest is only used after the loop, when nothing matched, so by then it covers every
    // session's number.
    highest = std::max(highest, session->GetAsInteger("number"));
    // Example: number -1 with kCourseNone matches the first session with an equal date, whatever
    // its number and course.
    if ((number == -1 || session->GetAsInteger("number") == number) &&
        (course == qbsw::kCourseNone || session->GetAttribute("course") == courseCode) &&
        session->GetAsDate("date") == date)
      return session;
  }
  auto session = sessions->AddNewChild("SESSION");
  // A zero date leaves the attribute off.
  if (date != 0) session->SetAsDate("date", date);
  session->SetAttribute("course", courseCode);
  // Example: sessions numbered 1 and 4 and no match give a new session 5.
  session->SetAsInteger("number", number == -1 ? highest + 1 : number);
  return session;
}

TQbXmlElementPtr TQbLenexReaderMeet::FindOrAddEvent(const TQbXmlElementPtr& session, int relayCount, int number,
                                                    int round, int gender, int stroke, int distance) {
  for (const auto& event : session->GetOrCreateChild("EVENTS")->Children()) {
    IQbXmlElement* style = event->FindChild(AtomOf("SWIMSTYLE"));
    // Events without a SWIMSTYLE child never match; stroke, round and gender are compared as
    // exchange text.
    if (style && style->GetAsInteger("relaycount") == relayCount && style->GetAsInteger("distance") == distance &&
        style->GetAttribute("stroke") == Code(qbsw::TQbSwCodeList::Stroke, stroke) &&
        event->GetAttribute("round") == Code(qbsw::TQbSwCodeList::Round, round) &&
        event->GetAttribute("gender") == Code(qbsw::TQbSwCodeList::Gender, gender) &&
        (number == -1 || event->GetAsInteger("number") == number))
      return event;
  }
  return AddEvent(session, relayCount, number, round, gender, stroke, distance);
}

TQbXmlElementPtr TQbLenexReaderMeet::AddEvent(const TQbXmlElementPtr& session, int relayCount, int number, int round,
                                              int gender, int stroke, int distance) {
  auto event = session->GetOrCreateChild("EVENTS")->AddNewChild("EVENT");
  event->SetAsInteger("eventid", ++lastEventId_);
  // With -1 the event number equals its new id; for example, the third event added to the meet
  // gets number 3.
  event->SetAsInteger("number", number == -1 ? lastEventId_ : number);
  event->SetAttribute("round", Code(qbsw::TQbSwCodeList::Round, round));
  event->SetAttribute("gender", Code(qbsw::TQbSwCodeList::Gender, gender));
  auto style = event->AddNewChild("SWIMSTYLE");
  style->SetAsInteger("relaycount", relayCount);
  style->SetAsInteger("distance", distance);
  style->SetAttribute("stroke", Code(qbsw::TQbSwCodeList::Stroke, stroke));
  return event;
}

void TQbLenexReaderMeet::SetMeetCourse() {
  if (!meet_) return;
  // The none bit is cleared so that sessions of unknown course do not block the result. Example:
  // sessions SCM and none give SCM, while SCM and LCM give no course.
  qbsw::TQbSwCodeSet courses = courses_ & ~(1u << qbsw::kCourseNone);
  if (courses == (1u << qbsw::kCourseScm))
    meet_->SetAttribute("course", Code(qbsw::TQbSwCodeList::Course, qbsw::kCourseScm));
  if (courses == (1u << qbsw::kCourseLcm))
    meet_->SetAttribute("course", Code(qbsw::TQbSwCodeList::Course, qbsw::kCourseLcm));
}

}  // namespace lnx
