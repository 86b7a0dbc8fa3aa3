// The records of a W.A.S. XML file: one "uitslagxml" element per swim, each a flat set of simple
// child elements with Dutch names. Read with libxml2's pull reader (xmlTextReader); nothing of
// the process is changed on the way (no locale, no global error handler), so files may be read
// on several threads at once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace was {

// Upper-cased element name -> its trimmed text (empty for an element without text).
using TWasRecord = std::map<std::string, std::string, std::less<>>;

struct TWasXmlRecords {
  std::vector<TWasRecord> records;  // in file order
  bool ok = false;                  // false: the text is not well-formed XML; records is then empty
  int errorLine = 0;                // the line of the first error, 0 when unknown
};

// Reads every "uitslagxml" element (any case, at any depth) of an XML text. Each element inside
// one becomes a field named by its local name in upper case; a later field of the same name
// replaces an earlier one. A text without an encoding declaration is UTF-8 when it is valid UTF-8,
// else Windows-1252; declared encodings are decoded by the parser. Every text comes out as UTF-8.
// No external entity, document type or network access is loaded.
TWasXmlRecords ReadWasXmlRecords(std::string_view xml);

}  // namespace was
