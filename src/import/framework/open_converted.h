// The entry of the converter road: a file and a converter class become a meet document.
#pragma once

#include <string>

#include "import/framework/vnt_lenex_converter.h"
#include "lenex/model/qb_lenex_intf.h"

namespace legacy {

// Runs the converter over a new legacy meet tree and answers the tree's document view. Without
// a class the file is an old LENEX file: the class registered as kOldLenexConverterClass reads
// it and the document reports version 1. A document without errors is prepared. Always answers
// a document; a class that is not there gives one error. The progress is told how far the
// converter has come.
lnx::TQbLenexPtr OpenConverted(const std::string& file, const TVntLenexConverterClass* converterClass,
                               const qb::TReadProgress& progress = {});

}  // namespace legacy
