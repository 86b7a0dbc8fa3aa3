// The OK and cancel buttons of a dialog ("BOk", "BCancel"), centred in a row: OK runs the
// dialog's apply step and accepts, cancel rejects.
#pragma once

#include <functional>

class QDialog;
class QHBoxLayout;

namespace frame::ui {

QHBoxLayout* MakeOkCancelButtons(QDialog* dialog, std::function<void()> applyOk);

}  // namespace frame::ui
