// The converter protocol: a converter reads one source file and fills a legacy meet tree
// (TLenex). A converter class is a name, the format name its documents report and a factory;
// classes are registered by name, and OpenConverted (open_converted.h) runs one.
//
// A converter never throws to its caller: Run() catches what Convert() raises, sets the
// failure flag and keeps the message. What was built before the failure stays in the document.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/read_progress.h"
#include "import/framework/lnx_legacy_document.h"

namespace legacy {

class TVntLenexConverterAbstract {
 public:
  // The caller owns the document; it outlives the converter.
  explicit TVntLenexConverterAbstract(TLenex& document) : document_(document) {}
  virtual ~TVntLenexConverterAbstract() = default;
  TVntLenexConverterAbstract(const TVntLenexConverterAbstract&) = delete;
  TVntLenexConverterAbstract& operator=(const TVntLenexConverterAbstract&) = delete;

  // Reads the file and fills the document.
  virtual void Convert(const std::string& file) = 0;
  // Convert, with every exception caught into the failure flag and message; the progress ends
  // at 100 also after a failure.
  void Run(const std::string& file);
  // Told how far Convert has come.
  void SetProgress(qb::TReadProgress progress) { progress_ = qb::TProgressMeter(std::move(progress)); }

  bool Failed() const { return failed_; }
  const std::string& FailureMessage() const { return failureMessage_; }

 protected:
  TLenex& Document() const { return document_; }
  // Clears the document, makes a new root for the software and sets its VERSION to the source
  // format's version.
  void StartDocument(const std::string& softwareName, const std::string& softwareVersion,
                     const std::string& sourceVersion);
  // Appends a COMPETITION (to the root's COMPETITIONS, made when missing) with empty PERIODS and
  // CLUBS, the trimmed NAME and the course (PL, PM).
  TLnxObject& AddCompetition(const std::string& name, int course);
  // The CLUBS of the competition made last; none before the first.
  TLnxCollection* Clubs() const { return clubs_; }
  // Where a converter reports the position of its work.
  qb::TProgressMeter& Progress() { return progress_; }

 private:
  TLenex& document_;
  TLnxCollection* clubs_ = nullptr;
  bool failed_ = false;
  std::string failureMessage_;
  qb::TProgressMeter progress_;
};

// A converter class: its name, its format's display name and its factory.
struct TVntLenexConverterClass {
  std::string className;
  std::string formatName;
  std::function<std::unique_ptr<TVntLenexConverterAbstract>(TLenex& document)> make;
};

// The class of old LENEX files, used when OpenConverted is given no class.
inline constexpr char kOldLenexConverterClass[] = "TVntLenexConverter";

// Converters register their class here; a later class of the same name replaces the earlier.
void RegisterConverterClass(const TVntLenexConverterClass& converterClass);
const TVntLenexConverterClass* FindConverterClass(const std::string& className);

}  // namespace legacy
