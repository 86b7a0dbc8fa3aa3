// What the competition information dialog shows of a meet, as texts (no Qt); the headless
// program prints the same. An empty text is a value the meet does not hold: the dialog keeps
// its "..." there.
#pragma once

#include <string>

#include "lenex/model/qb_lenex_meet_intf.h"

namespace app {

struct TCompetitionInfo {
  std::string name;
  std::string place;  // city, and the nation in brackets
  std::string course;
  std::string timing;    // an item of S.47
  std::string deadline;  // long date
  // The organiser's contact, only when the meet has one.
  bool hasContact = false;
  std::string contactName;
  std::string street;
  std::string street2;
  std::string zipAndCity;
  std::string phone;
  std::string fax;
  std::string email;
  std::string internet;
  // The point table, when the meet names one.
  std::string pointTableName;
  std::string pointTableVersion;
};

TCompetitionInfo ReadCompetitionInfo(const lnx::IQbLenexMeet& meet);

}  // namespace app
