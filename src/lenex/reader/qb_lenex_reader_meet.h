// TQbLenexReaderMeet: the parent of readers that build a meet of the element tree themselves
// from another format, with the operations that find or add its sessions, events, clubs and
// athletes under their LENEX names.
#pragma once

#include <string>

#include "base/date_time.h"
#include "lenex/reader/qb_lenex_reader.h"
#include "swim/qbsw_codes.h"

namespace lnx {

class TQbLenexReaderMeet : public TQbLenexReader {
 public:
  using TQbLenexReader::TQbLenexReader;

 protected:
  using TQbLenexReader::AddMeet;
  // A MEET in the root's MEETS, without a course yet; the athlete and event numbering and the
  // set of session courses start afresh.
  TQbXmlElementPtr AddMeet(const std::string& name, const std::string& city, const std::string& nation);
  // The meet made last; none before the first.
  const TQbXmlElementPtr& Meet() const { return meet_; }

  // The club of the meet with this code and name (ignoring case), else a new one.
  TQbXmlElementPtr FindOrAddClub(const std::string& code, const std::string& name);
  // A new athlete of the club with the next athlete id; gender 1 men, 2 women, 3 mixed.
  TQbXmlElementPtr AddAthlete(const TQbXmlElementPtr& club, const std::string& lastName, const std::string& firstName,
                              qb::TDateTime birthDate, int gender);
  // The session with that number (any with -1), that course (any with 0) and date, else a new
  // one numbered after the highest when the number is -1. The course counts for SetMeetCourse.
  TQbXmlElementPtr FindOrAddSession(int course, int number, qb::TDateTime date);
  // The event of the session with that style, round and gender (and number, any with -1), else
  // AddEvent.
  TQbXmlElementPtr FindOrAddEvent(const TQbXmlElementPtr& session, int relayCount, int number, int round, int gender,
                                  int stroke, int distance);
  // A new event with the next event id, numbered by it when the number is -1.
  TQbXmlElementPtr AddEvent(const TQbXmlElementPtr& session, int relayCount, int number, int round, int gender,
                            int stroke, int distance);
  // The meet's course becomes SCM or LCM when every session course other than none is that one.
  void SetMeetCourse();

 private:
  TQbXmlElementPtr meet_;
  int lastAthleteId_ = 0;
  int lastEventId_ = 0;
  qbsw::TQbSwCodeSet courses_ = 0;
};

}  // namespace lnx
