// The values of a form's own controls kept in a settings file under a section and a tag: spin
// boxes, check and radio buttons, line edits and combo boxes with an object name, each under the
// key tag + "." + object name. Used by dialogs that remember what the user last chose in them.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace frame {
class TVntIniFile;
}

namespace frame::ui {

// skip: controls kept elsewhere (left out of both).
void StoreControlStates(const QWidget* form, TVntIniFile& ini, const std::string& section, int tag,
                        const std::vector<const QWidget*>& skip = {});
void LoadControlStates(QWidget* form, const TVntIniFile& ini, const std::string& section, int tag,
                       const std::vector<const QWidget*>& skip = {});

}  // namespace frame::ui
