/*
 * Starts the viewer: installs the crash handler and file outputs before the QApplication exists,
 * sets the application's name, version and icon, language and texts, shows the start-up screen,
 * then builds the main window from the command-line arguments, hands it the screen so it can
 * report that it is up, and runs the event loop.
 */
#include "app/ui/viewer_app.h"

#include <QApplication>
#include <QFileInfo>

#include "app/crash_handler.h"
#include "app/legacy_texts.h"
#include "app/ui/frm_view.h"
#include "app/ui/vantor_screen.h"
#include "app/viewer_texts.h"
#include "frame/language/language_manager.h"
#include "frame/language/swim_text_bridge.h"
#include "frame/ui/vnt_flang_select.h"
#include "frame/ui/vnt_messages.h"
#include "report/app_reports/report_outputs.h"

namespace lapscope::ui {

int RunViewer(int argc, char** argv) {
  app::InstallCrashHandler(LAPSCOPE_VERSION);
  report::UseFileOutputs();
  QApplication application(argc, argv);
  QApplication::setApplicationName("lapscope");
  QApplication::setApplicationVersion(LAPSCOPE_VERSION);
  QApplication::setWindowIcon(ProgramIcon());
  QApplication::setDesktopFileName("lapscope");
  frame::ui::SetApplicationTitle(QString::fromStdString(app::ApplicationTitle(argc > 0 ? argv[0] : "lapscope")));
  // The busy cursor is not restored here; it stays until other code restores it.
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);

  QStringList arguments = QApplication::arguments().mid(1);
  frame::ConnectSwimValueTexts();
  frame::Language().SetFallbackHelpIndex(23);  // English UK
  frame::ui::SelectLanguageAtFirstStart();
  app::LoadLegacyTexts();

  TVntFVantorScreen startScreen(nullptr, TVntFVantorScreen::Mode::StartUp);
  startScreen.show();
  // Lets the start-up screen paint before the main window is built.
  QApplication::processEvents();

  // A first argument beginning with '$' names the language export folder (the text after the '$');
  // the window still receives the whole argument list.
  if (!arguments.isEmpty() && arguments.first().startsWith('$'))
    frame::Language().SetExportFolder(arguments.first().mid(1).toStdString());

  TfrmView window(arguments);
  window.SetStartScreen(&startScreen);
  window.show();
  // Keeps the start-up screen above the main window that has just been shown.
  startScreen.raise();
  return application.exec();
}

}  // namespace lapscope::ui
