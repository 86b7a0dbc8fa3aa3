// Help: F1 in any form of the program (see TVntForm) asks for the help. The main window installs
// what that does; without it F1 does nothing.
#pragma once

#include <functional>

class QWidget;

namespace frame::ui {

// from: the form in which F1 was pressed.
using THelpFunction = std::function<void(QWidget* from)>;

// Installs the help (an empty function removes it); answers the previous function.
THelpFunction SetHelpFunction(THelpFunction function);
void ShowHelp(QWidget* from);

}  // namespace frame::ui
