/*
 * Builds the competition information dialog from a TCompetitionInfo: a grid of the meet's values,
 * a group for the organiser's contact and a group for the point table. Every row pairs an optional
 * caption with a value label and is appended below the rows already in its grid. The labels'
 * object names let the form and the language files address them, and ValueLabel finds them by
 * those names. An event filter on the web address label turns a left click into lblInternetClick,
 * which opens the address kept in the label's tool tip.
 */
#include "app/ui/vnt_fcompetition_info.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/ui/vnt_form.h"

namespace lapscope::ui {

namespace {
const char kNoValue[] = "...";

QLabel* Caption(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  // Top alignment keeps the caption level with the first line of a value that wraps.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A value label: the meet's text, or "..." when it holds none.
QLabel* Value(QWidget* parent, const char* name, const std::string& text, bool bold) {
  auto* label = new QLabel(text.empty() ? QString(kNoValue) : QString::fromStdString(text), parent);
  label->setObjectName(name);
  // Plain text, so characters in the meet's data that look like markup are shown as they are.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setMinimumWidth(300);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

void AddRow(QGridLayout* grid, QLabel* caption, QLabel* value) {
  const int row = grid->rowCount();
  // Rows without a caption leave column 0 empty and still place the value in column 1, under the
  // captioned values.
  if (caption) grid->addWidget(caption, row, 0);
  grid->addWidget(value, row, 1);
}
}  // namespace

TVntFCompetitionInfo::TVntFCompetitionInfo(QWidget* parent, const app::TCompetitionInfo& info) : QDialog(parent) {
  setObjectName("VntFCompetitionInfo");
  setWindowTitle("Angaben zur Veranstaltung");

  auto* meet = new QGridLayout;
  // Only the value column stretches, so the captions keep their natural width.
  meet->setColumnStretch(1, 1);
  AddRow(meet, Caption(this, "Label1", "Bezeichnung:"), Value(this, "lblName", info.name, true));
  AddRow(meet, Caption(this, "Label2", "Veranstaltungsort:"), Value(this, "lblPlace", info.place, true));
  AddRow(meet, Caption(this, "Label3", "Wettkampfbecken:"), Value(this, "LCourse", info.course, true));
  AddRow(meet, Caption(this, "Label4", "Zeitmessung:"), Value(this, "lblTiming", info.timing, true));
  AddRow(meet, Caption(this, "Label10", "Meldeschluss:"), Value(this, "lblDeadLine", info.deadline, true));

  // Without a contact the group's labels keep their "...".
  const app::TCompetitionInfo none;
  const app::TCompetitionInfo& c = info.hasContact ? info : none;
  grpContact_ = new QGroupBox("Kontaktadresse Organisator", this);
  grpContact_->setObjectName("GroupBox1");
  auto* contact = new QGridLayout(grpContact_);
  contact->setColumnStretch(1, 1);
  AddRow(contact, nullptr, Value(grpContact_, "lblContactName", c.contactName, false));
  AddRow(contact, nullptr, Value(grpContact_, "lblContactStreet", c.street, false));
  AddRow(contact, nullptr, Value(grpContact_, "lblContactStreet2", c.street2, false));
  AddRow(contact, nullptr, Value(grpContact_, "lblContactPlace", c.zipAndCity, false));
  AddRow(contact, Caption(grpContact_, "Label5", "Telefon:"), Value(grpContact_, "lblPhone", c.phone, false));
  AddRow(contact, Caption(grpContact_, "Label6", "Telefax:"), Value(grpContact_, "lblFax", c.fax, false));
  AddRow(contact, Caption(grpContact_, "Label7", "Email - Adresse:"), Value(grpContact_, "lblEmail", c.email, false));
  lblInternet_ = Value(grpContact_, "lblInternet", c.internet, false);
  AddRow(contact, Caption(grpContact_, "Label8", "Internetseite:"), lblInternet_);
  // The address is underlined whether or not there is one.
  QFont underlined = lblInternet_->font();
  underlined.setUnderline(true);
  lblInternet_->setFont(underlined);
  // Only with an address does the label get the tool tip, hand cursor and click handling; without
  // one it stays selectable and a click does nothing.
  if (!c.internet.empty()) {
    lblInternet_->setToolTip(QString::fromStdString(c.internet));
    lblInternet_->setCursor(Qt::PointingHandCursor);
    // Text selection is turned off so a click on the address is not taken as the start of a
    // selection.
    lblInternet_->setTextInteractionFlags(Qt::NoTextInteraction);
    lblInternet_->installEventFilter(this);
  }

  auto* points = new QGroupBox("Punktewertung", this);
  points->setObjectName("grpPointTable");
  auto* table = new QGridLayout(points);
  table->setColumnStretch(1, 1);
  AddRow(table, nullptr, Value(points, "lblPktName", info.pointTableName, false));
  AddRow(table, Caption(points, "Label9", "Version:"), Value(points, "lblPktVersion", info.pointTableVersion, false));

  auto* close = new QPushButton("Schliessen", this);
  close->setObjectName("btnClose");
  close->setDefault(true);
  // Closing through the button accepts the dialog.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(meet);
  layout->addWidget(grpContact_);
  layout->addWidget(points);
  layout->addStretch();
  layout->addLayout(buttons);

  vntForm_ = new frame::ui::TVntForm(this, {"TVntFCompetitionInfo"}, false);
  // Loaded comes after all labels exist, so the form finds every named child.
  vntForm_->Loaded();
}

// findChild searches all descendants, so labels inside both group boxes are found too; it answers
// nullptr for an unknown name.
QLabel* TVntFCompetitionInfo::ValueLabel(const char* name) const { return findChild<QLabel*>(name); }

void TVntFCompetitionInfo::lblInternetClick() {
  const QString address = lblInternet_->toolTip();
  // fromUserInput turns an address without a scheme, such as a bare host name, into a web URL
  // before it is opened.
  if (!address.isEmpty()) QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

bool TVntFCompetitionInfo::eventFilter(QObject* watched, QEvent* event) {
  // Only the release of the left button on the address label counts; returning true keeps the
  // event from the label.
  if (watched == lblInternet_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    lblInternetClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace lapscope::ui
