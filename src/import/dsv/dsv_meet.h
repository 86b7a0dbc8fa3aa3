// TDsvMeet: the part of a DSV conversion that both list generations share -- sections, events and
// their round links, clubs, persons and relays, result values -- over one COMPETITION of the legacy
// meet tree. The code rules of DSV texts (stroke letters, swim styles, rounds, dates) sit here too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/date_time.h"
#include "import/framework/lnx_legacy_nodes.h"
#include "swim/qbsw_swim_style.h"

namespace dsv {

// The stroke of a stroke text ("F", "RÜ", "BR", "L" ...): 1 free, 2 back, 3 breast, 4 fly,
// 5 medley; 0 when unknown.
int StrokeOfText(std::string_view text);
// "100 F", "4x100 L", "4*50 F": distance, stroke and relay count (1 for a single swimmer). A
// text without a known stroke gives distance 0.
qbsw::TQbSwSwimStyle SwimStyleOfText(std::string_view text);
// The TYPE of a round letter: "A" "SOF", "F" "FIN", "V" "PRE", "Z" "SEM", else "TIM".
std::string_view RoundTypeOfLetter(std::string_view letter);
// "dd.mm.yy" or "dd.mm.yyyy" (years 0..50 are 20xx, 51..99 19xx); 0 when unreadable.
qb::TDateTime DateOfText(std::string_view text);
// "hh:mm"; 0 when unreadable.
qb::TDateTime TimeOfDayOfText(std::string_view text);
// A swim time ("1:02,34", "00:01:02,34") as a packed legacy time; 0 when there is none.
std::int64_t SwimTimeOfText(std::string_view text);
// "D" "GER", "CH" "SUI", "NL" "NED", "DK" "DEN"; other texts as they stand.
std::string NationOfText(std::string_view text);

class TDsvMeet {
 public:
  TDsvMeet(legacy::TLnxObject& competition, legacy::TLnxCollection& clubs) : competition_(competition), clubs_(clubs) {}

  legacy::TLnxObject& Competition() const { return competition_; }
  int MeetYear() const { return meetYear_; }

  // A PERIOD; its date's year becomes the meet year.
  legacy::TLnxObject& AddPeriod(int num, qb::TDateTime date, qb::TDateTime time);
  // The PERIOD of that NUM, else the first; none without periods.
  legacy::TLnxObject* Period(int num) const;
  // A new EVENT in the period's EVENTS with the next id. Gender 0 men, 1 women, 2 mixed.
  legacy::TLnxObject& AddEvent(legacy::TLnxObject& period, const std::string& num, const qbsw::TQbSwSwimStyle& style,
                               int gender, std::string_view type);
  const std::vector<legacy::TLnxObject*>& Events() const { return events_; }
  // The first event with that NUM and TYPE, or none.
  legacy::TLnxObject* FindEvent(std::string_view num, std::string_view type) const;
  // Links finals, semi-finals and swim-offs to their earlier round (PEID) where none is set.
  void LinkRounds();

  // A CLUB from the list's own fields: "0000" and "9999" codes are none; a German LSC 1..9 gets
  // two digits, "00" none.
  legacy::TLnxObject& AddClub(const std::string& name, const std::string& code, const std::string& lsc,
                              const std::string& nation);
  // The club of that code (ignoring case) or, without a code, of that name; made when missing.
  legacy::TLnxObject& ClubLookup(const std::string& code, const std::string& name);
  // The club's person of "Name, Vorname", sex ("M" male, else female) and year of birth, made
  // when missing. A year below 100 is 19xx; none or 0 gives no year.
  legacy::TLnxObject& PersonLookup(legacy::TLnxObject& club, std::string_view fullName, const std::string& license,
                                   std::string_view sex, std::string_view yearOfBirth);
  // A new RELAY of the club with the next relay id.
  legacy::TLnxObject& NewRelay(legacy::TLnxObject& club, int num);
  // A new RESULT of the person or relay for the event.
  legacy::TLnxObject& NewResult(legacy::TLnxObject& owner, const legacy::TLnxObject& event);

  // A CAT of the event with the next id of the event; bounds are years of birth, -1 open.
  static legacy::TLnxObject& AddCat(legacy::TLnxObject& event, int min, int max, const std::string& name);
  // A money value with currency "EUR" in the node's data element of that kind.
  static void SetFee(legacy::TLnxAbstractObject& node, legacy::TLnxKind kind, double amount);
  static void SetFee(legacy::TLnxAbstractElement& fee, double amount);
  // A CONTACT of the owner from fields 1 NAME, 2 STREET, 3 ZIP, 4 PLACE, 6 PHONE, 7 FAX, 8 EMAIL.
  static void AddContact(legacy::TLnxAbstractObject& owner, std::string_view fields);

  // RANK (-1 unranked), TIME "V..." and for a status word ("DS", "NA", "AB", "AU") CODE with TIME "I...".
  static void SetResultFields(legacy::TLnxObject& result, int rank, std::string_view status, std::int64_t time);
  // A SPLIT at the distance.
  static void AddSplit(legacy::TLnxObject& result, int distance, std::int64_t time);
  // SEX of a relay from its swimmers: "M" all male, "F" all female, else "X".
  static void SetRelaySex(legacy::TLnxObject& relay, const std::vector<legacy::TLnxObject*>& swimmers);

 private:
  legacy::TLnxObject& competition_;
  legacy::TLnxCollection& clubs_;
  std::vector<legacy::TLnxObject*> events_;
  std::unordered_map<std::string, legacy::TLnxObject*> persons_;  // club pointer + upper-cased key
  int meetYear_ = 0;
  int lastEventId_ = 0;
  int lastPersonId_ = 0;
  int lastRelayId_ = 0;
  int lastResultId_ = 0;
};

}  // namespace dsv
