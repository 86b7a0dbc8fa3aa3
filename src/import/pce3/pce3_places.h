// Places of a PCE 3 meet, worked out from the times: the archive carries none.
#pragma once

#include "lenex/model/qb_xml_element_intf.h"

namespace pce3 {

// Every result of the meet's athletes and relays gets its "place" within its event, age group
// and heat, by swim time: equal times share a place and the next time takes the place after
// them all. Heat h starts at place (h - 1) x lanes + 1, so a B-final follows the A-final.
// Results without a valid time keep no place (-1).
void SetPlaces(const lnx::IQbXmlElement& meet, int lanes);

}  // namespace pce3
