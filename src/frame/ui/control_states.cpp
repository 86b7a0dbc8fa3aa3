/*
 * Saves and restores the values of a form's named child controls in an ini section. ForEachControl
 * walks every named descendant that is not in the skip list. ValueOf both decides whether a widget
 * takes part and renders its value as text, and SetValue parses that text back, so the two must
 * agree on each control's format. Keys are the tag, a dot and the object name, so one section can
 * hold several uses under different tags.
 */
#include "frame/ui/control_states.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "frame/settings/vnt_ini_file.h"

namespace frame::ui {

namespace {

// The control's value as text; false for a widget that keeps none.
bool ValueOf(const QWidget* widget, QString& value) {
  if (auto* spin = qobject_cast<const QSpinBox*>(widget)) {
    value = QString::number(spin->value());
  } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    // A plain push button keeps no value and is left out of both storing and loading.
    if (!button->isCheckable()) return false;
    // Checked is kept as 1 and unchecked as 0; SetValue treats any other text as unchecked.
    value = button->isChecked() ? "1" : "0";
  } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
    // An editable combo box keeps its text, a fixed one its index, e.g. 2 for the third entry.
    value = combo->isEditable() ? combo->currentText() : QString::number(combo->currentIndex());
  } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    // A combo box's own line edit is kept with its combo box.
    if (qobject_cast<const QComboBox*>(edit->parentWidget())) return false;
    value = edit->text();
  } else {
    return false;
  }
  return true;
}

void SetValue(QWidget* widget, const QString& value) {
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    spin->setValue(value.toInt());
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setChecked(value == "1");
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable()) {
      combo->setCurrentText(value);
    } else {
      const int index = value.toInt();
      // An index outside -1 .. count-1, e.g. a stored 5 for a list that now has 3 entries, leaves
      // the selection as it is; -1 clears it, and a non-number reads as 0.
      if (index >= -1 && index < combo->count()) combo->setCurrentIndex(index);
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(value);
  }
}

template <typename Visit>
void ForEachControl(const QWidget* form, const std::vector<const QWidget*>& skip, Visit visit) {
  // findChildren searches recursively, so controls inside group boxes and other containers are
  // found too; unnamed widgets are skipped because they have no key.
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty() || std::find(skip.begin(), skip.end(), widget) != skip.end()) continue;
    visit(widget);
  }
}

// Example: tag 2 and object name edtFile give the key 2.edtFile.
std::string Key(int tag, QWidget* widget) { return std::to_string(tag) + "." + widget->objectName().toStdString(); }

}  // namespace

void StoreControlStates(const QWidget* form, TVntIniFile& ini, const std::string& section, int tag,
                        const std::vector<const QWidget*>& skip) {
  ForEachControl(form, skip, [&](QWidget* widget) {
    QString value;
    if (ValueOf(widget, value)) ini.WriteString(section, Key(tag, widget), value.toStdString());
  });
}

void LoadControlStates(QWidget* form, const TVntIniFile& ini, const std::string& section, int tag,
                       const std::vector<const QWidget*>& skip) {
  ForEachControl(form, skip, [&](QWidget* widget) {
    QString current;
    // ValueOf only tells whether the widget takes part here; a missing key leaves the control's
    // current value, so a newly added control keeps its default.
    if (!ValueOf(widget, current) || !ini.ValueExists(section, Key(tag, widget))) return;
    SetValue(widget, QString::fromStdString(ini.ReadString(section, Key(tag, widget), "")));
  });
}

}  // namespace frame::ui
