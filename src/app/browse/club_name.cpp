/*
 * Returns the first of the club's name, short name and code that is not blank after trimming, else
 * an empty string.
 */
#include "app/browse/club_name.h"

#include "base/qb_strings.h"

namespace app {

std::string ClubDisplayName(const lnx::IQbLenexClub& club) {
  for (std::string text : {club.GetName(), club.GetShortName(), club.GetCode()})
    if (!qb::Trim(text).empty()) return text;
  return {};
}

}  // namespace app
