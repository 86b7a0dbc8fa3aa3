/*
 * Prints a meet's competition information through Line, which skips empty values, so the output
 * holds only the keys that have text.
 */
#include "cli/cli_competition_info.h"

#include <ostream>
#include <string>

#include "app/browse/competition_info.h"

namespace lapscope::cli {

namespace {
void Line(std::ostream& out, const char* key, const std::string& value) {
  if (!value.empty()) out << "  " << key << ": " << value << "\n";
}

// Empty parts are skipped without a separator: name "A", an empty street and city "B" give "A, B".
// If every part is empty the result is empty, and Line then leaves the key out.
std::string JoinNonEmpty(std::initializer_list<const std::string*> parts, const char* separator) {
  std::string text;
  for (const std::string* part : parts) {
    if (part->empty()) continue;
    if (!text.empty()) text += separator;
    text += *part;
  }
  return text;
}
}  // namespace

void PrintCompetitionInfo(const lnx::IQbLenexMeet& meet, std::ostream& out) {
  const app::TCompetitionInfo info = app::ReadCompetitionInfo(meet);
  // The contact lines are printed only when the meet has a contact at all.
  if (info.hasContact) {
    Line(out, "contact", JoinNonEmpty({&info.contactName, &info.street, &info.street2, &info.zipAndCity}, ", "));
    Line(out, "phone", info.phone);
    Line(out, "fax", info.fax);
    Line(out, "email", info.email);
    Line(out, "internet", info.internet);
  }
  Line(out, "timing", info.timing);
  Line(out, "deadline", info.deadline);
  Line(out, "point-table", JoinNonEmpty({&info.pointTableName, &info.pointTableVersion}, " "));
}

}  // namespace lapscope::cli
