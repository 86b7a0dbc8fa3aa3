/*
 * Builds a centred row of OK and cancel buttons parented to the dialog and returns the layout for
 * the caller to add.
 */
#include "frame/ui/ok_cancel_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace frame::ui {

QHBoxLayout* MakeOkCancelButtons(QDialog* dialog, std::function<void()> applyOk) {
  auto* ok = new QPushButton("OK", dialog);
  ok->setObjectName("BOk");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Abbrechen", dialog);
  cancel->setObjectName("BCancel");
  // applyOk runs before accept, while the dialog and its controls are still open; the lambda owns
  // the moved function.
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, applyOk = std::move(applyOk)] {
    applyOk();
    dialog->accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  return buttons;
}

}  // namespace frame::ui
