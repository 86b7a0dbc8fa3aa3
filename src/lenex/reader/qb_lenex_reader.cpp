/*
 * Gives the reader base its building steps on a fresh "LENEX" root and keeps the table of reader
 * classes by name. StartDocument and NewRoot replace root_, so a tree built before is no longer
 * reached from the reader.
 */
#include "lenex/reader/qb_lenex_reader.h"

#include <map>

#include "lenex/reader/qb_lenex_reader_default.h"
#include "swim/qbsw_codes.h"

namespace lnx {

TQbLenexReader::TQbLenexReader(std::string file) : root_(NewXmlElement("LENEX")), file_(std::move(file)) {}

void TQbLenexReader::StartDocument(const std::string& constructorName, const std::string& constructorVersion,
                                   std::uint8_t encoding, const std::string& lenexVersion) {
  root_ = NewXmlElement("LENEX");
  encoding_ = encoding;
  root_->SetAttribute("version", lenexVersion);
  auto constructor = root_->GetOrCreateChild("CONSTRUCTOR");
  constructor->SetAttribute("name", constructorName);
  constructor->SetAttribute("version", constructorVersion);
}

TQbXmlElementPtr TQbLenexReader::AddMeet(const std::string& name, int courseCode) {
  // Each call adds a new MEET under the root's MEETS child.
  auto meet = root_->GetOrCreateChild("MEETS")->AddNewChild("MEET");
  meet->SetAttribute("name", name);
  meet->SetAttribute("course", qbsw::ExchangeCode(qbsw::TQbSwCodeList::Course, courseCode));
  return meet;
}

void TQbLenexReader::NewRoot() { root_ = NewXmlElement("LENEX"); }

namespace {
std::map<std::string, TQbLenexReaderClass>& Registry() {
  // A function-local static, so the table exists before the first registration whatever the order
  // of static initialization.
  static std::map<std::string, TQbLenexReaderClass> registry;
  return registry;
}
}  // namespace

const TQbLenexReaderClass& DefaultLenexReaderClass() {
  static const TQbLenexReaderClass kDefault{"TQbLenexReaderDefault", "LENEX", [](const std::string& file) {
                                              return std::make_unique<TQbLenexReaderDefault>(file);
                                            }};
  return kDefault;
}

// Registering a class name again replaces the earlier entry.
void RegisterReaderClass(const TQbLenexReaderClass& readerClass) { Registry()[readerClass.className] = readerClass; }

const TQbLenexReaderClass* FindReaderClass(const std::string& className) {
  // The default name is answered first, so a class registered under that name is never found.
  if (className == DefaultLenexReaderClass().className) return &DefaultLenexReaderClass();
  auto it = Registry().find(className);
  return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace lnx
