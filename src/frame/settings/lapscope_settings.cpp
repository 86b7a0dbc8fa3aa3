/*
 * Maps the main window's layout, the start page, the file-extension question and the language
 * choices onto ini keys. Each Read function takes its fallbacks either from the struct's own
 * defaults or from its arguments, and each Write function uses the same keys as its Read.
 * ReadLanguageChoice and LanguageChosen both depend on the screen language key. ReadActiveLanguage
 * reads the per-user store instead of the program ini.
 */
#include "frame/settings/lapscope_settings.h"

#include <algorithm>

namespace frame::settings {

TMainLayout ReadMainLayout(const TVntIniFile& ini, int findDialogLeft, int findDialogTop) {
  TMainLayout l;
  // Only the find dialog's position falls back on the caller's values; every other field falls
  // back on the struct's defaults.
  l.findDialogLeft = ini.ReadInteger(kMain, kFindDialogLeft, findDialogLeft);
  l.findDialogTop = ini.ReadInteger(kMain, kFindDialogTop, findDialogTop);
  l.openPath = ini.ReadString(kMain, kOpenPath, "");
  l.activePage = ini.ReadInteger(kMain, kActivePage, l.activePage);
  l.eventsTreeWidth = ini.ReadInteger(kMain, kEventsTreeWidth, l.eventsTreeWidth);
  l.clubsTreeWidth = ini.ReadInteger(kMain, kClubsTreeWidth, l.clubsTreeWidth);
  // Keys are the prefix plus the section index, e.g. hcEvents0 .. hcEvents4 for the five events
  // columns; a missing key keeps that column's default width.
  for (size_t i = 0; i < l.eventsHeader.size(); ++i)
    l.eventsHeader[i] = ini.ReadInteger(kMain, kEventsHeaderPrefix + std::to_string(i), l.eventsHeader[i]);
  for (size_t i = 0; i < l.clubsHeader.size(); ++i)
    l.clubsHeader[i] = ini.ReadInteger(kMain, kClubsHeaderPrefix + std::to_string(i), l.clubsHeader[i]);
  l.eventsColumnsDragged = ini.ReadBool(kMain, kEventsColumnsDragged, false);
  l.clubsColumnsDragged = ini.ReadBool(kMain, kClubsColumnsDragged, false);
  l.eventsSplit = ini.ReadBool(kMain, kEventsSplit, false);
  l.eventsOnlyValids = ini.ReadBool(kMain, kEventsOnlyValids, false);
  l.clubsSplit = ini.ReadBool(kMain, kClubsSplit, false);
  l.clubsOnlyValids = ini.ReadBool(kMain, kClubsOnlyValids, false);
  return l;
}

void WriteMainLayout(TVntIniFile& ini, const TMainLayout& l) {
  ini.WriteInteger(kMain, kFindDialogLeft, l.findDialogLeft);
  ini.WriteInteger(kMain, kFindDialogTop, l.findDialogTop);
  // An empty path is not written, so a path stored earlier stays in the file.
  if (!l.openPath.empty()) ini.WriteString(kMain, kOpenPath, l.openPath);
  ini.WriteInteger(kMain, kActivePage, l.activePage);
  ini.WriteInteger(kMain, kEventsTreeWidth, l.eventsTreeWidth);
  ini.WriteInteger(kMain, kClubsTreeWidth, l.clubsTreeWidth);
  for (size_t i = 0; i < l.eventsHeader.size(); ++i)
    ini.WriteInteger(kMain, kEventsHeaderPrefix + std::to_string(i), l.eventsHeader[i]);
  for (size_t i = 0; i < l.clubsHeader.size(); ++i)
    ini.WriteInteger(kMain, kClubsHeaderPrefix + std::to_string(i), l.clubsHeader[i]);
  ini.WriteBool(kMain, kEventsColumnsDragged, l.eventsColumnsDragged);
  ini.WriteBool(kMain, kClubsColumnsDragged, l.clubsColumnsDragged);
  ini.WriteBool(kMain, kEventsSplit, l.eventsSplit);
  ini.WriteBool(kMain, kEventsOnlyValids, l.eventsOnlyValids);
  ini.WriteBool(kMain, kClubsSplit, l.clubsSplit);
  ini.WriteBool(kMain, kClubsOnlyValids, l.clubsOnlyValids);
}

int StartPageIndex(int stored, int lastPageIndex) {
  // max(lastPageIndex, 0) keeps the upper bound at least 0, so clamp's low <= high holds. Example:
  // stored 7 with lastPageIndex 2 clamps to 2, the help page, and so returns the events page;
  // stored -1 gives 0.
  int page = std::clamp(stored, 0, std::max(lastPageIndex, 0));
  return page == kHelpPage ? kEventsPage : page;
}

bool ReadAskRegExtension(const TVntIniFile& ini) { return ini.ReadBool(kFiles, kAskRegExtension, true); }

void WriteAskRegExtension(TVntIniFile& ini, bool ask) { ini.WriteBool(kFiles, kAskRegExtension, ask); }

TLanguageChoice ReadLanguageChoice(const TVntIniFile& ini) {
  TLanguageChoice c;
  c.screen = ini.ReadInteger(kConfig, kScreenLanguage, -1);
  // Print and help fall back on the screen index just read. With no Config keys all three are -1;
  // with only lbxLanguage=4 all three are 4.
  c.print = ini.ReadInteger(kConfig, kPrintLanguage, c.screen);
  c.help = ini.ReadInteger(kConfig, kHelpLanguage, c.screen);
  return c;
}

// Only the key's presence counts, not its value, so even a stored -1 counts as chosen.
bool LanguageChosen(const TVntIniFile& ini) { return ini.ValueExists(kConfig, kScreenLanguage); }

// Reads the per-user store, not the program ini; 0 when the key is missing.
int ReadActiveLanguage(const TVntIniFile& userStore) { return userStore.ReadInteger(kTarnwell, kActiveLanguage, 0); }

}  // namespace frame::settings
