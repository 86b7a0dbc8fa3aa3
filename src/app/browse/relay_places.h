// Where a relay sits in the document: its club among the meet's clubs and its place among the
// club's relays, both counting from 0 ("C.R"). The interfaces give no identity, so a relay is
// known by its club's name, code and nation and its own number, gender and name.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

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
      for (int r = 0; r < relays->GetCount(); ++r) {
        places_.emplace(Key(*club, *relays->GetItem(r)), static_cast<int>(texts_.size()));
        texts_.push_back(std::to_string(c) + "." + std::to_string(r));
      }
    }
  }
  // "C.R", or "?" when the relay is not found.
  std::string Of(const lnx::IQbLenexClub* club, const lnx::IQbLenexRelay& relay) const {
    const int number = NumberOf(club, relay);
    return number < 0 ? "?" : texts_[static_cast<size_t>(number)];
  }
  // The same place as one number (the relay's order among the meet's relays), -1 when not found:
  // places are equal when their numbers are.
  int NumberOf(const lnx::IQbLenexClub* club, const lnx::IQbLenexRelay& relay) const {
    if (!club) return -1;
    auto found = places_.find(Key(*club, relay));
    return found == places_.end() ? -1 : found->second;
  }

 private:
  using TKey = std::tuple<std::string, std::string, std::string, int, int, std::string>;
  static TKey Key(const lnx::IQbLenexClub& club, const lnx::IQbLenexRelay& relay) {
    return {club.GetName(),    club.GetCode(),    club.GetNation(),
            relay.GetNumber(), relay.GetGender(), relay.GetName(false)};
  }
  std::map<TKey, int> places_;      // number of the place; emplace keeps the first of equal keys
  std::vector<std::string> texts_;  // "C.R" by number
};

}  // namespace app
