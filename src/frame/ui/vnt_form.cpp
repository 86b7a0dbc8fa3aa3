/*
 * Attaches shared behaviour to each top-level form: a registry of live instances, translation, F1
 * help and the window state kept in the user store. Each TVntForm registers itself on construction
 * and removes itself on destruction, so TranslateAllForms reaches only live forms. The language
 * service is given TranslateAllForms as its form translator. A form must call Loaded at the end of
 * its construction. The window state is saved from the event filter when the program closes or
 * hides the form.
 */
#include "frame/ui/vnt_form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "frame/language/language_manager.h"
#include "frame/settings/settings_store.h"
#include "frame/ui/form_translation.h"
#include "frame/ui/vnt_help.h"
#include "frame/ui/vnt_messages.h"

namespace frame::ui {

namespace {
std::vector<TVntForm*>& OpenForms() {
  // Built on first use and holding instances in creation order.
  static std::vector<TVntForm*> forms;
  return forms;
}

TWindowRect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
}  // namespace

TVntForm::TVntForm(QWidget* form, std::vector<std::string> classChain, bool sizeable)
    : QObject(form), form_(form), classChain_(std::move(classChain)), sizeable_(sizeable) {
  OpenForms().push_back(this);
  form_->installEventFilter(this);
  // Every form sets the same static function, so setting it again changes nothing.
  Language().SetFormTranslator(&TVntForm::TranslateAllForms);
  helpKey_ = new QShortcut(QKeySequence(Qt::Key_F1), form_);
  // WindowShortcut limits F1 to this form's window, so one form's key does not trigger another
  // form's help.
  helpKey_->setContext(Qt::WindowShortcut);
  connect(helpKey_, &QShortcut::activated, this, [this] { ShowHelp(form_); });
}

TVntForm::~TVntForm() {
  auto& forms = OpenForms();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

void TVntForm::Loaded() {
  Translate();
  const std::string& folder = Language().ExportFolder();
  // The form's own class, the chain's last entry, names the export; the message appears only when
  // ExportFormFile returns true.
  if (!folder.empty() && !classChain_.empty() && ExportFormFile(form_, classChain_.back(), folder))
    ShowMessage(form_, TMessageKind::Plain, QString::fromStdString(classChain_.back() + "\n" + Language().Texts().LookupText("#QB.FormTextsSaved")));
  if (restoreState_) RestoreWindowState();
}

void TVntForm::SetHelpKey(bool on) { helpKey_->setEnabled(on); }

void TVntForm::Translate() { TranslateForm(form_, classChain_, Language().Texts()); }

void TVntForm::RestoreWindowState() {
  // A form not yet on a screen uses the primary screen; with no screen at all the geometry stays
  // as designed.
  QScreen* screen = form_->screen() ? form_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  std::optional<TWindowState> stored = ReadWindowState(UserStore(), form_->objectName().toStdString());
  QRect designed(form_->pos(), form_->size());
  // No frame sizes are passed, so a stored size is limited only by the available area itself.
  TWindowState placed = PlaceWindow(stored, ToRect(screen->availableGeometry()), ToRect(designed), sizeable_);
  form_->setGeometry(placed.rect.left, placed.rect.top, placed.rect.width, placed.rect.height);
  if (placed.state == TWindowShowState::Maximized)
    form_->setWindowState(form_->windowState() | Qt::WindowMaximized);
  else if (placed.state == TWindowShowState::Minimized)
    form_->setWindowState(form_->windowState() | Qt::WindowMinimized);
}

TWindowState TVntForm::CurrentState() const {
  TWindowState state;
  // A maximised or minimised form keeps the size it had before.
  bool changed = form_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
  // Example: a maximized form saves its normal geometry with state 2, so restoring gives back the
  // old size and maximizes again.
  QRect normal = changed && form_->normalGeometry().isValid() ? form_->normalGeometry() : form_->geometry();
  state.rect = ToRect(normal);
  // Minimized wins when both flags are set; full screen is saved as maximized.
  if (form_->windowState() & Qt::WindowMinimized)
    state.state = TWindowShowState::Minimized;
  else if (form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
    state.state = TWindowShowState::Maximized;
  return state;
}

void TVntForm::SaveWindowState() {
  // A form without an object name has no key and is never saved.
  if (!saveState_ || form_->objectName().isEmpty()) return;
  WriteWindowState(UserStore(), form_->objectName().toStdString(), CurrentState());
}

void TVntForm::TranslateAllForms() {
  for (TVntForm* form : OpenForms()) form->Translate();
}

bool TVntForm::eventFilter(QObject* watched, QEvent* event) {
  // A window the user minimises is hidden by the window system: that is no closing.
  if (watched == form_ && (event->type() == QEvent::Close || event->type() == QEvent::Hide) &&
      !event->spontaneous() && form_->isWindow())
    SaveWindowState();
  return QObject::eventFilter(watched, event);
}

}  // namespace frame::ui
