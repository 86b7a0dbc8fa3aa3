/*
 * Opens a file through a converter class and answers a tree view over the new document, including
 * when no converter can run.
 */
#include "import/framework/open_converted.h"

#include <filesystem>

#include "import/view/lnx_tree.h"

namespace legacy {

lnx::TQbLenexPtr OpenConverted(const std::string& file, const TVntLenexConverterClass* converterClass,
                               const qb::TReadProgress& progress) {
  auto document = std::make_shared<TLenex>();
  bool oldLenex = converterClass == nullptr;
  // Without a class, the old LENEX class is looked up by its registered name, and the tree is told
  // that it shows an old LENEX file.
  if (oldLenex) converterClass = FindConverterClass(kOldLenexConverterClass);
  auto tree = std::make_shared<lnxview::TLnxTree>(document, oldLenex,
                                                  converterClass ? converterClass->formatName : std::string("LENEX"));
  if (!converterClass || !converterClass->make) {
    document->AddMessage("No converter for this kind of file !", 0, false);
    return tree;
  }
  std::error_code error;
  // The error_code form does not throw; when the absolute path cannot be made, the name is kept as
  // given.
  std::string path = std::filesystem::absolute(file, error).string();
  document->SetFileName(path.empty() ? file : path);
  auto converter = converterClass->make(*document);
  converter->SetProgress(progress);
  converter->Run(document->FileName());
  if (document->Errors().empty()) document->Prepare();
  return tree;
}

}  // namespace legacy
