#include "import/was/was_xml_records.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <climits>
#include <memory>
#include <mutex>

#include "base/code_pages.h"
#include "base/qb_strings.h"

namespace was {

namespace {

constexpr std::string_view kRecordName = "UITSLAGXML";

// Whether the text names its encoding itself: a byte-order mark of UTF-16, or an encoding in
// the XML declaration.
bool NamesItsEncoding(std::string_view xml) {
  if (qb::StartsWith(xml, "\xFF\xFE") || qb::StartsWith(xml, "\xFE\xFF")) return true;
  if (qb::StartsWith(xml, "\xEF\xBB\xBF")) xml.remove_prefix(3);
  if (!qb::StartsWith(xml, "<?xml")) return false;
  std::string_view declaration = xml.substr(0, xml.find("?>"));
  return declaration.find("encoding") != std::string_view::npos;
}

// The line of the first fatal error the parser reports for this one reader; the handler also
// keeps every message off the standard error stream.
void KeepFirstErrorLine(void* line, xmlErrorPtr error) {
  int* first = static_cast<int*>(line);
  if (error && error->level == XML_ERR_FATAL && *first == 0) *first = error->line > 0 ? error->line : -1;
}

std::string_view Text(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view{};
}

// The character decoder reports its faults to the thread's generic error function, not to the
// reader's handler; it is silenced for the time of one read and put back after.
void IgnoreGenericError(void*, const char*, ...) {}

class TSilentGenericErrors {
 public:
  TSilentGenericErrors() : function_(xmlGenericError), context_(xmlGenericErrorContext) {
    xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
  }
  ~TSilentGenericErrors() { xmlSetGenericErrorFunc(context_, function_); }
  TSilentGenericErrors(const TSilentGenericErrors&) = delete;
  TSilentGenericErrors& operator=(const TSilentGenericErrors&) = delete;

 private:
  xmlGenericErrorFunc function_;
  void* context_;
};

struct TReaderDeleter {
  void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};

// A field being read: its name and the text gathered so far.
struct TOpenField {
  std::string name;
  std::string text;
};

}  // namespace

TWasXmlRecords ReadWasXmlRecords(std::string_view xml) {
  TWasXmlRecords result;
  if (xml.size() > INT_MAX) return result;
  // The parser's own tables are set up once, before any thread uses them.
  static std::once_flag initialised;
  std::call_once(initialised, [] { xmlInitParser(); });

  TSilentGenericErrors silent;
  const char* encoding = !NamesItsEncoding(xml) && !qb::IsValidUtf8(xml) ? "windows-1252" : nullptr;
  std::unique_ptr<xmlTextReader, TReaderDeleter> reader(
      xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), nullptr, encoding, XML_PARSE_NONET));
  if (!reader) return result;
  int errorLine = 0;
  xmlTextReaderSetStructuredErrorHandler(reader.get(), KeepFirstErrorLine, &errorLine);

  bool inRecord = false;
  TWasRecord record;
  std::vector<TOpenField> open;
  int status;
  while ((status = xmlTextReaderRead(reader.get())) == 1) {
    switch (xmlTextReaderNodeType(reader.get())) {
      case XML_READER_TYPE_ELEMENT: {
        std::string name = qb::ToUpperAscii(Text(xmlTextReaderConstLocalName(reader.get())));
        bool empty = xmlTextReaderIsEmptyElement(reader.get()) == 1;
        if (inRecord) {
          if (empty)
            record[name] = std::string();
          else
            open.push_back({std::move(name), {}});
        } else if (name == kRecordName) {
          if (empty)
            result.records.emplace_back();
          else
            inRecord = true;
        }
        break;
      }
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
        if (inRecord && !open.empty()) open.back().text += Text(xmlTextReaderConstValue(reader.get()));
        break;
      case XML_READER_TYPE_END_ELEMENT:
        if (!inRecord) break;
        if (open.empty()) {
          result.records.push_back(std::move(record));
          record.clear();
          inRecord = false;
        } else {
          record[open.back().name] = qb::Trim(open.back().text);
          open.pop_back();
        }
        break;
      default:
        break;
    }
  }
  if (status != 0) {
    result.records.clear();
    result.errorLine = errorLine > 0 ? errorLine : xmlTextReaderGetParserLineNumber(reader.get());
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace was
