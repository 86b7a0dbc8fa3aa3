// lapscope-tree-text FILE...: prints what the reader made of each file (version, encoding,
// messages, and every element with its source line, attributes in stored order and text), so
// that a change to the reader or the element tree can be checked against the real files by
// comparing the output before and after.
#include <iostream>
#include <string>

#include "lenex/qb_lenex.h"

namespace {
void Walk(const lnx::IQbXmlElement& e, int level) {
  std::cout << std::string(static_cast<size_t>(level), ' ') << e.GetLine() << ' ' << e.GetName();
  for (lnx::TQbAtom a : e.AttributeAtoms())
    std::cout << ' ' << lnx::AtomName(a) << "=[" << e.AttributeView(a) << ']';
  std::cout << '\n';
  for (const auto& c : e.Children()) Walk(*c, level + 1);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: lapscope-tree-text FILE...\n";
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    auto doc = lnx::ReadLenexDocument(argv[i]);
    std::cout << "== " << argv[i] << "\nversion " << doc->GetVersion() << ", encoding "
              << static_cast<int>(doc->GetEncoding()) << "\n";
    for (const auto& e : doc->GetErrors()) std::cout << "error: " << e << "\n";
    for (const auto& w : doc->GetWarnings()) std::cout << "warning: " << w << "\n";
    Walk(*doc->GetRoot(), 0);
  }
  return 0;
}
