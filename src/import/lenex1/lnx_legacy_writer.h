// The old LENEX writer: a legacy meet tree as old LENEX text, plain or in a (scrambled) ZIP
// container. Data elements that are empty or hold "0" are left out; the tree is not changed.
#pragma once

#include <string>
#include <vector>

#include "import/framework/lnx_legacy_nodes.h"

namespace legacy {

// How WriteLenexFile stores the text: 0 plain ".lef"; 1 and 3 zipped ".lxf"; 2 zipped ".snf";
// 4 zipped ".lxb". Modes 2 and 3 scramble the archive.
enum TLenexContainerMode { kPlainLef = 0, kZippedLxf = 1, kScrambledSnf = 2, kScrambledLxf = 3, kZippedLxb = 4 };

// The node and its subtree as lines, indented by one blank per level.
void WriteTo(const TLnxAbstractElement& node, std::vector<std::string>& lines, const std::string& indent);
// The whole file's text: the XML declaration line and the tree.
std::string LenexFileText(const TLnxObject& root);
// Writes the file under the file name with the mode's extension. Answers the path written, or
// empty with *error set.
std::string WriteLenexFile(const TLnxObject& root, const std::string& fileName, int containerMode,
                           std::string* error = nullptr);

}  // namespace legacy
