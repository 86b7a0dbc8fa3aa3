// Helpers of the Qt tests: one application object for the test program, and a fresh settings
// folder with fresh language services for each test.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/app_folders.h"
#include "frame/language/language_manager.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/settings/settings_store.h"
#include "frame/settings/vnt_ini_file.h"
#include "frame/ui/vnt_messages.h"
#include "test_support.h"

namespace testing_support {

inline QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "lapscope_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Lets queued events and timers (the trees' change delay) run for a while.
inline void RunEvents(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Points the settings at a scratch folder (optionally with a chosen screen language index) and
// makes the language services start again from there; undone when the object dies.
class FreshSettings {
 public:
  explicit FreshSettings(int screenLanguage = -1, const std::string& dataFolder = {}) {
    QtApp();
    setenv("LAPSCOPE_CONFIG_DIR", config_.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (config_.Path() + "/share").c_str(), 1);
    frame::SetDataFolder(dataFolder);
    Reset();
    if (screenLanguage >= 0) frame::ProgramIni().WriteInteger("Config", "lbxLanguage", screenLanguage);
  }
  ~FreshSettings() {
    frame::SetDataFolder({});
    Reset();
  }
  const ScratchDir& Folder() const { return config_; }

 private:
  static void Reset() {
    frame::ResetLanguage();
    frame::ResetQbLanguage();
    frame::ResetSettingsStores();
  }
  ScratchDir config_;
};

// Takes the place of the message boxes while it lives: records every message and answers questions
// with a set answer (other messages with OK).
class MessageRecorder {
 public:
  struct Message {
    frame::ui::TMessageKind kind;
    std::string text;
  };

  explicit MessageRecorder(frame::ui::TMessageAnswer answer = frame::ui::TMessageAnswer::No) {
    previous_ =
        frame::ui::SetMessageFunction([this, answer](QWidget*, frame::ui::TMessageKind kind, const QString& text) {
          messages.push_back({kind, text.toStdString()});
          return kind == frame::ui::TMessageKind::Question ? answer : frame::ui::TMessageAnswer::Ok;
        });
  }
  ~MessageRecorder() { frame::ui::SetMessageFunction(previous_); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<Message> messages;

 private:
  frame::ui::TMessageFunction previous_;
};

}  // namespace testing_support
