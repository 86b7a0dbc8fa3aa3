// Where a relay sits in the document: its club among the meet's clubs and its place among the
// club's relays, both counting from 0 ("C.R"). The interfaces give no identity, so a relay is
// known by its club's name, code and nation and its own number, gender and name.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "lenex/model/qb_lenex_meet_intf.h"
#include "lenex/model/qb_lenex_participants_intf.h"

namespace app {

class TRelayPlaces {
 public:
  explicit TRelayPlaces(const lnx::IQbLenexMeet& meet) {
    auto clubs = meet.GetClubs(0);
    if (!clubs) return;
    for (int c = 0; c < clubs->GetCount(); ++c) {
      auto club = clubs->GetItem(c);
      auto relays = club->GetRelays();
      if (!relays) continue;
      for (int r = 0; r < relays->GetCount(); ++r)
        places_.emplace(Key(*club, *relays->GetItem(r)), std::to_string(c) + "." + std::to_string(r));
    }
  }
  // "C.R", or "?" when the relay is not found.
  std::string Of(const lnx::IQbLenexClub* club, const lnx::IQbLenexRelay& relay) const {
    if (!club) return "?";
    auto found = places_.find(Key(*club, relay));
    return found == places_.end() ? "?" : found->second;
  }

 private:
  using TKey = std::tuple<std::string, std::string, std::string, int, int, std::string>;
  static TKey Key(const lnx::IQbLenexClub& club, const lnx::IQbLenexRelay& relay) {
    return {club.GetName(),    club.GetCode(),    club.GetNation(),
            relay.GetNumber(), relay.GetGender(), relay.GetName(false)};
  }
  std::map<TKey, std::string> places_;  // emplace keeps the first of equal keys
};

}  // namespace app
