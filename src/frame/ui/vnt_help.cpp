#include "frame/ui/vnt_help.h"

namespace frame::ui {

namespace {
THelpFunction gFunction;
}  // namespace

THelpFunction SetHelpFunction(THelpFunction function) {
  THelpFunction previous = std::move(gFunction);
  gFunction = std::move(function);
  return previous;
}

void ShowHelp(QWidget* from) {
  // A copy: the help may replace the function while it runs.
  if (THelpFunction help = gFunction) help(from);
}

}  // namespace frame::ui
