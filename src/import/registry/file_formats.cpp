#include "import/registry/file_formats.h"

#include "base/qb_strings.h"
#include "base/text_encoding.h"
#include "import/dsv/vnt_lenex_converter_dsv45.h"
#include "import/framework/open_converted.h"
#include "import/lenex1/old_lenex_converter.h"
#include "import/pce3/qb_lenex_reader_pce3.h"
#include "import/sdif/vnt_lenex_converter_sdif.h"
#include "import/was/vnt_lenex_converter_was_xml.h"
#include "lenex/qb_lenex.h"

namespace imp {

namespace {

// LENEX 3 and 2 are read into the element tree; a file of the old major version 1 is read again
// by the importer of that generation. The progress of the two reads is told as one: the first
// keeps its end back, the second goes on above where the first stopped.
lnx::TQbLenexPtr ReadLenex(const std::string& file, const TReadOptions& options) {
  int told = -1;
  qb::TReadProgress rising, beforeEnd;
  if (options.progress) {
    rising = [&](int percent) {
      if (percent <= told) return;
      told = percent;
      options.progress(percent);
    };
    beforeEnd = [&](int percent) {
      if (percent < 100) rising(percent);
    };
  }
  lnx::TQbLenexPtr document = lnx::ReadLenexDocument(file, nullptr, beforeEnd);
  if (document && document->GetVersion() == 1) return ReadAs("lenex1", file, {options.encoding, rising});
  if (rising) rising(100);
  return document;
}

lnx::TQbLenexPtr ReadDsv(const std::string& file, const TReadOptions& options) {
  return dsv::OpenDsv(file, options.encoding, options.progress);
}

// SDIF files are 8-bit text: read with the encoding the options name, else the guess.
lnx::TQbLenexPtr ReadSdif(const std::string& file, const TReadOptions& options) {
  return sdif::OpenSdif(file, qb::TextEncodingOfName(options.encoding).value_or(qb::TTextEncoding::Auto),
                        options.progress);
}

lnx::TQbLenexPtr ReadPce3(const std::string& file, const TReadOptions& options) {
  return pce3::OpenPce3(file, options.progress);
}

lnx::TQbLenexPtr ReadWas(const std::string& file, const TReadOptions& options) {
  return was::OpenWas(file, options.progress);
}

lnx::TQbLenexPtr ReadOldLenex(const std::string& file, const TReadOptions& options) {
  legacy::RegisterOldLenexConverter();
  return legacy::OpenConverted(file, nullptr, options.progress);
}

}  // namespace

const std::vector<TFileFormat>& FileFormats() {
  // A ".xml" file is LENEX when its root says so, else W.A.S. XML.
  static const std::vector<TFileFormat> formats = {
      {"pce3", {}, "rcomp.txt", nullptr, "", ReadPce3},
      {"lenex", {".lef", ".lxf", ".snf", ".lxb", ".stf", ".fxl"}, "", nullptr, "#QB.FilterLENEX", ReadLenex},
      {"lenex", {".xml"}, "", HasLenexRoot, "", ReadLenex},
      {"sdif", {".cl2", ".sd3"}, "", nullptr, "#QB.FilterSDIF", ReadSdif},
      {"was", {".xml"}, "", nullptr, "#QB.FilterWAS", ReadWas},
      {"dsv", {".dsv", ".dsv4", ".dsv5", ".dsv6", ".dsv7"}, "", nullptr, "#QB.FilterDSV", ReadDsv},
      // Reached only through ReadLenex.
      {"lenex1", {}, "", nullptr, "", ReadOldLenex},
  };
  return formats;
}

const TFileFormat* FindFormat(std::string_view type, const std::vector<TFileFormat>& formats) {
  for (const TFileFormat& format : formats)
    if (format.type == type) return &format;
  return nullptr;
}

lnx::TQbLenexPtr ReadAs(std::string_view type, const std::string& file, const TReadOptions& options) {
  const TFileFormat* format = FindFormat(type);
  if (!format || !format->read) return nullptr;
  return format->read(file, options);
}

bool HasLenexRoot(std::string_view head) {
  if (qb::StartsWith(head, "\xEF\xBB\xBF")) head.remove_prefix(3);
  auto skipBlanks = [&] {
    while (!head.empty() &&
           (head.front() == ' ' || head.front() == '\t' || head.front() == '\r' || head.front() == '\n'))
      head.remove_prefix(1);
  };
  auto skipPast = [&](std::string_view end) {
    size_t at = head.find(end);
    head = at == std::string_view::npos ? std::string_view{} : head.substr(at + end.size());
  };
  for (skipBlanks(); qb::StartsWith(head, "<?") || qb::StartsWith(head, "<!"); skipBlanks()) {
    if (qb::StartsWith(head, "<!--"))
      skipPast("-->");
    else if (qb::StartsWith(head, "<!") && head.find('[') < head.find('>'))
      skipPast("]>");
    else
      skipPast(">");
  }
  if (head.size() < 7 || !qb::EqualsNoCaseAscii(head.substr(0, 6), "<LENEX")) return false;
  char after = head[6];
  return after == ' ' || after == '>' || after == '/' || after == '\t' || after == '\r' || after == '\n';
}

}  // namespace imp
