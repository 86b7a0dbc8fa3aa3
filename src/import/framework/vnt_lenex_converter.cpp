/*
 * Holds the steps shared by every converter and the process-wide registry of converter classes.
 * Run wraps a concrete Convert, while StartDocument and AddCompetition build the root and the
 * competitions that Convert fills. AddCompetition keeps the new CLUBS, so Clubs() points at the
 * CLUBS of the last competition.
 */
#include "import/framework/vnt_lenex_converter.h"

#include <exception>
#include <map>

#include "base/qb_strings.h"
#include "import/framework/lnx_legacy_values.h"

namespace legacy {

void TVntLenexConverterAbstract::Run(const std::string& file) {
  try {
    Convert(file);
  } catch (const std::exception& e) {
    failed_ = true;
    failureMessage_ = e.what();
  } catch (...) {
    failed_ = true;
    failureMessage_ = "unknown failure";
  }
  // Runs after the normal path and after both catch paths.
  progress_.Finish();
}

void TVntLenexConverterAbstract::StartDocument(const std::string& softwareName, const std::string& softwareVersion,
                                               const std::string& sourceVersion) {
  // Cleared before the document, since the remembered CLUBS belongs to the tree being cleared.
  clubs_ = nullptr;
  document_.Clear();
  document_.NewDocument(softwareName, softwareVersion);
  document_.Root()->SetData(kVersion, sourceVersion);
}

TLnxObject& TVntLenexConverterAbstract::AddCompetition(const std::string& name, int course) {
  // A competition added before StartDocument gets a root with "?" as its software name and
  // version.
  if (!document_.Root()) document_.NewDocument("?", "?");
  auto& competitions = static_cast<TLnxCollection&>(document_.Root()->GetOrCreateObject(kCompetitions));
  TLnxObject& competition = competitions.NewObject();
  competition.AddChild(NewNode(kPeriods));
  clubs_ = static_cast<TLnxCollection*>(competition.AddChild(NewNode(kClubs)));
  competition.SetData(kName, qb::Trim(name));
  SetCourse(competition, course);
  return competition;
}

namespace {
std::map<std::string, TVntLenexConverterClass>& Registry() {
  // A function-local static is built on first use, so registrations made during static
  // initialization find it ready.
  static std::map<std::string, TVntLenexConverterClass> registry;
  return registry;
}
}  // namespace

void RegisterConverterClass(const TVntLenexConverterClass& converterClass) {
  Registry()[converterClass.className] = converterClass;
}

const TVntLenexConverterClass* FindConverterClass(const std::string& className) {
  auto it = Registry().find(className);
  // Map elements do not move, so the pointer stays valid after later registrations; a later one
  // under the same name changes what it points to.
  return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace legacy
