// TLenex::LoadFromFile: the old LENEX reader's entry on the document.
#include <filesystem>

#include "import/framework/lnx_legacy_document.h"
#include "import/lenex1/lnx_parser.h"

namespace legacy {

bool TLenex::LoadFromFile(const std::string& fileToRead, qb::TProgressMeter* progress) {
  const std::string file = fileToRead;  // the caller may pass FileName() itself
  fileName_ = std::filesystem::path(file).filename().string();
  Clear();
  xmlDeclaration_.clear();
  TLnxParser parser(*this);
  root_ = parser.Parse(file, progress);
  encrypted_ = parser.IsEncrypted();
  if (!root_) return false;
  if (!root_->HasChild(kConstructor)) root_->GetOrCreateObject(kConstructor).SetData(kName, "Unknown software");
  return true;
}

}  // namespace legacy
