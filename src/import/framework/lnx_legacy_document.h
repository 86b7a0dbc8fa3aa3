// TLenex: the legacy meet tree as a document -- the intermediate document that the converters
// fill and that old LENEX files are read into -- with its messages and the check that runs after
// a conversion. It is usable only while its error list is empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/read_progress.h"
#include "import/framework/lnx_legacy_nodes.h"

namespace legacy {

// The VERSION a new document's root carries.
inline constexpr char kLegacyDocumentVersion[] = "01.03.0007";

class TLenex {
 public:
  TLenex() = default;
  TLenex(const TLenex&) = delete;
  TLenex& operator=(const TLenex&) = delete;

  // The XML declaration of the file read ("<?xml ... ?>"), kept by the old LENEX reader.
  const std::string& XmlDeclaration() const { return xmlDeclaration_; }
  void SetXmlDeclaration(std::string text) { xmlDeclaration_ = std::move(text); }
  // The root LENEX object; none before NewDocument (or a reader's root).
  TLnxObject* Root() const { return root_.get(); }
  void SetRoot(std::unique_ptr<TLnxObject> root) { root_ = std::move(root); }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string file) { fileName_ = std::move(file); }
  const std::vector<std::string>& Warnings() const { return warnings_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  bool IsPrepared() const { return prepared_; }
  bool IsEncrypted() const { return encrypted_; }
  void SetEncrypted(bool encrypted) { encrypted_ = encrypted; }

  // Frees the root, empties both message lists and clears the prepared flag.
  void Clear();
  // After Clear: a root LENEX with VERSION "01.03.0007" and a CONSTRUCTOR naming the software
  // and carrying the maker's CONTACT.
  void NewDocument(const std::string& name, const std::string& version);
  // "Line %d: %s" (the text alone for line 0) into the warning or the error list.
  void AddMessage(const std::string& text, int line, bool isWarning);
  // Once per document: defaults of competitions and events, empty PERSONS for every club, and
  // the duplicate EVENT, CAT and PERSON id checks (errors). A second call does nothing.
  void Prepare();
  // Reads an old LENEX file (import/lenex1): the file name without folder is kept, the document
  // cleared and the file's root taken (given a CONSTRUCTOR "Unknown software" when it has none).
  // Without a root the error list says why. Answers whether there is a root. A progress meter
  // is told the bytes read.
  bool LoadFromFile(const std::string& file, qb::TProgressMeter* progress = nullptr);

  // The encoding named by the XML declaration; empty when it names none.
  std::string GetEncodingName() const;

  // The COMPETITION members of the root's COMPETITIONS.
  std::vector<TLnxAbstractObject*> Competitions() const;

 private:
  void PrepareCompetition(TLnxAbstractObject& competition);

  std::string xmlDeclaration_;
  std::unique_ptr<TLnxObject> root_;
  std::string fileName_;
  std::vector<std::string> warnings_;
  std::vector<std::string> errors_;
  bool prepared_ = false;
  bool encrypted_ = false;
};

}  // namespace legacy
