// The one table of the file types the program opens. The viewer's open path, the open dialog's
// filters and lapscope-cli all read it; no other list of result-file extensions exists.
//
// A new importer adds one row to FileFormats() (file_formats.cpp) and its read function, nothing
// else. A row without a read function is recognised but answers "not supported" when opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/read_progress.h"
#include "lenex/model/qb_lenex_intf.h"

namespace imp {

// What some reads need besides the file: the encoding name given by the user for 8-bit
// imports, empty for the format's own rule; and whom to tell how far the read has come.
struct TReadOptions {
  std::string encoding;
  qb::TReadProgress progress;
};

// Reads a file into a document: a LENEX element tree, or a converted meet behind the same
// interfaces. Never throws: faults go into the document's error list. Answers none when the
// file turns out not to be readable by this road (it then counts as not supported).
using TReadFunction = std::function<lnx::TQbLenexPtr(const std::string& file, const TReadOptions& options)>;

// A test on the first bytes of a file (or of the archive entry that stands for it).
using THeadTest = bool (*)(std::string_view head);

struct TFileFormat {
  std::string type;                     // "lenex", "sdif", ...: several rows may share one
  std::vector<std::string> extensions;  // lower-cased, with the dot: the type keys it takes
  std::string zipMarker;                // an entry of this name (any case, any folder) in a listed archive
  THeadTest head = nullptr;             // set: a file with one of the extensions is this format only when it passes
  std::string filterKey;                // language key of its open-dialog filter text; empty: not offered there
  TReadFunction read;                   // empty: recognised, not supported yet
};

// The archive extension whose listing decides the type: an entry named by a row's zipMarker, else
// the extension of the first file entry stands for the archive.
inline constexpr std::string_view kListedArchiveExtension = ".zip";

// The rows in the order they are tried.
const std::vector<TFileFormat>& FileFormats();

// The first row of that type, or none.
const TFileFormat* FindFormat(std::string_view type, const std::vector<TFileFormat>& formats = FileFormats());

// Reads the file as the format of that type; none when the type has no read function (yet).
lnx::TQbLenexPtr ReadAs(std::string_view type, const std::string& file, const TReadOptions& options);

// Whether the first element of an XML text is a LENEX root (after a byte-order mark, the XML
// declaration, comments and a document type declaration).
bool HasLenexRoot(std::string_view head);

}  // namespace imp
