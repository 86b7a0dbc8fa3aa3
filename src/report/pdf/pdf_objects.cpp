/*
 * Serialises a tree of PDF objects into a std::string, together with the low-level writers for
 * names, strings, numbers and Flate data that the objects share. TPdfObject::WriteToStream is what
 * containers call for each item. An object that SetObjectNumber has numbered writes as a
 * reference, and any other object writes its value through the virtual WriteValueToStream. Arrays
 * and dictionaries refuse indirect objects and hold a TPdfVirtualObject carrying the number
 * instead. A stream compresses its data and sets its Length only while it is being written.
 */
#include "report/pdf/pdf_objects.h"

#include <unicode/ustring.h>
#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "base/code_pages.h"
#include "report/pdf/pdf_error.h"

namespace pdf {

static const char kHex[] = "0123456789ABCDEF";

void WriteInt(std::string& out, long long value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

void WriteContentNumber(std::string& out, double value) {
  // Half a hundredth rounds away from zero.
  bool negative = value < 0;
  // Rounds the magnitude and then restores the sign: -1.234 gives 123 hundredths and writes
  // "-1.23", and 2.5 gives 250 and writes "2.5". A value that rounds to zero, such as -0.004,
  // writes "0" with no minus sign.
  auto hundredths = static_cast<long long>((negative ? -value : value) * 100 + 0.5);
  if (negative && hundredths != 0) out += '-';
  WriteInt(out, hundredths / 100);
  long long frac = hundredths % 100;
  if (frac == 0) return;
  out += '.';
  out += static_cast<char>('0' + frac / 10);
  // The second decimal is written only when it is not zero, which drops the trailing zero.
  if (frac % 10 != 0) out += static_cast<char>('0' + frac % 10);
}

void WriteName(std::string& out, std::string_view name) {
  out += '/';
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    // Bytes outside printable ASCII, the delimiters and "#" itself become "#" plus two hex digits,
    // so a space writes "#20". The range test comes first, so strchr never sees a zero byte, which
    // would match the string's terminator.
    if (c < 33 || c > 126 || std::strchr("#%()/<>[]{}", c) != nullptr) {
      out += '#';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
}

void WriteLiteralString(std::string& out, std::string_view bytes) {
  out += '(';
  // Only the listed characters are escaped; every other byte, including other control bytes and
  // bytes above 127, is copied as it is.
  for (char c : bytes) {
    switch (c) {
      case '(':
        out += "\\(";
        break;
      case ')':
        out += "\\)";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        out += c;
    }
  }
  out += ')';
}

void WriteHex4(std::string& out, unsigned value) {
  // Higher bits are dropped, so 0x1F600 writes "F600".
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 15];
}

std::string FlateCompress(std::string_view data) {
  // compressBound gives the largest size compress2 can produce, so the buffer is always big
  // enough. compress2 then sets size to the real length, and the resize keeps it.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw EPdfInvalidValue("FlateCompress --compression failed.");
  out.resize(size);
  return out;
}

// --- objects

void TPdfObject::WriteToStream(std::string& out) {
  if (type_ == TPdfObjectType::Indirect) {
    WriteInt(out, number_);
    out += " 0 R";
  } else {
    WriteValueToStream(out);
  }
}

void TPdfObject::SetObjectNumber(int number) {
  // From here on, WriteToStream writes this object as a reference, and AddItem on arrays and
  // dictionaries rejects it.
  number_ = number;
  type_ = TPdfObjectType::Indirect;
}

// The type is Virtual rather than Indirect, so containers accept it, yet it writes the same "n 0
// R" text.
TPdfVirtualObject::TPdfVirtualObject(int number) {
  number_ = number;
  type_ = TPdfObjectType::Virtual;
}

void TPdfVirtualObject::WriteValueToStream(std::string& out) {
  WriteInt(out, number_);
  out += " 0 R";
}

void TPdfNull::WriteValueToStream(std::string& out) { out += "null"; }

void TPdfNumber::WriteValueToStream(std::string& out) { WriteInt(out, value_); }

void TPdfReal::WriteValueToStream(std::string& out) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value_);
  out.append(buf, r.ptr);
}

// Text strings are read as PDFDocEncoding, which agrees with Windows-1252 except at 0x80..0xA0
// and 0xAD (the euro sign, dashes, quotes).
static bool SameInPdfDocEncoding(std::string_view windows1252) {
  for (char ch : windows1252) {
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 0x80 && c <= 0xA0) || c == 0xAD) return false;
  }
  return true;
}

void TPdfText::WriteValueToStream(std::string& out) {
  std::string bytes;
  // A "€" converts to the Windows-1252 byte 0x80, which SameInPdfDocEncoding rejects, so the text
  // takes the hex path and writes 20AC.
  if (qb::TryUtf8ToWindows1252(value_, bytes) && SameInPdfDocEncoding(bytes)) {
    WriteLiteralString(out, bytes);
    return;
  }
  // Each UTF-8 byte yields at most one UTF-16 unit, so this size is enough. Invalid UTF-8 becomes
  // U+FFFD, and on failure the text is written empty after the header.
  std::u16string utf16(value_.size() + 1, u'\0');
  int32_t len = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &len, value_.data(),
                       static_cast<int32_t>(value_.size()), 0xFFFD, nullptr, &status);
  utf16.resize(U_SUCCESS(status) ? static_cast<size_t>(len) : 0);
  out += "<FEFF001B656E001B";  // byte order mark, then the language "en" between two escapes
  for (char16_t u : utf16) WriteHex4(out, u);
  out += '>';
}

void TPdfName::WriteValueToStream(std::string& out) { WriteName(out, value_); }

void TPdfArray::AddItem(std::unique_ptr<TPdfObject> item) {
  // Indirect objects belong to the cross-reference list; AddReference stores their number instead.
  if (item->ObjectType() == TPdfObjectType::Indirect) throw EPdfInvalidValue("AddItem --use a reference.");
  items_.push_back(std::move(item));
}

void TPdfArray::AddReference(const TPdfObject& indirect) {
  items_.push_back(std::make_unique<TPdfVirtualObject>(indirect.ObjectNumber()));
}

TPdfObject* TPdfArray::FindName(std::string_view name) const {
  for (const auto& item : items_)
    if (auto* n = dynamic_cast<TPdfName*>(item.get()); n && n->Value() == name) return n;
  return nullptr;
}

void TPdfArray::WriteValueToStream(std::string& out) {
  out += '[';
  for (auto& item : items_) {
    item->WriteToStream(out);
    // Each item is followed by a space, so the array writes "[1 2 ]", and an empty array writes
    // "[]".
    out += ' ';
  }
  out += ']';
}

void TPdfDictionary::Add(const std::string& key, std::unique_ptr<TPdfObject> value, bool internal) {
  if (value->ObjectType() == TPdfObjectType::Indirect) throw EPdfInvalidValue("AddItem --use a reference.");
  // Removing first keeps keys unique, and a replaced key moves to the end of the written order.
  RemoveItem(key);
  elements_.push_back({key, std::move(value), internal});
}

void TPdfDictionary::AddItem(const std::string& key, std::unique_ptr<TPdfObject> value) {
  Add(key, std::move(value), false);
}

void TPdfDictionary::AddInternalItem(const std::string& key, std::unique_ptr<TPdfObject> value) {
  Add(key, std::move(value), true);
}

void TPdfDictionary::AddReference(const std::string& key, const TPdfObject& indirect) {
  Add(key, std::make_unique<TPdfVirtualObject>(indirect.ObjectNumber()), false);
}

void TPdfDictionary::AddName(const std::string& key, const std::string& name) {
  Add(key, std::make_unique<TPdfName>(name), false);
}

void TPdfDictionary::AddNumber(const std::string& key, std::int32_t value) {
  Add(key, std::make_unique<TPdfNumber>(value), false);
}

void TPdfDictionary::RemoveItem(std::string_view key) {
  // Only the first match is erased, which is enough because Add keeps keys unique; a missing key
  // is ignored.
  for (auto it = elements_.begin(); it != elements_.end(); ++it)
    if (it->key == key) {
      elements_.erase(it);
      return;
    }
}

TPdfObject* TPdfDictionary::ValueByName(std::string_view key) const {
  for (const auto& e : elements_)
    if (e.key == key) return e.value.get();
  return nullptr;
}

TPdfDictionary* TPdfDictionary::DictionaryByName(std::string_view key) const {
  // The typed lookups return null both when the key is missing and when its value is of another
  // type.
  return dynamic_cast<TPdfDictionary*>(ValueByName(key));
}
TPdfArray* TPdfDictionary::ArrayByName(std::string_view key) const {
  return dynamic_cast<TPdfArray*>(ValueByName(key));
}
TPdfNumber* TPdfDictionary::NumberByName(std::string_view key) const {
  return dynamic_cast<TPdfNumber*>(ValueByName(key));
}
TPdfName* TPdfDictionary::NameByName(std::string_view key) const { return dynamic_cast<TPdfName*>(ValueByName(key)); }
TPdfText* TPdfDictionary::TextByName(std::string_view key) const { return dynamic_cast<TPdfText*>(ValueByName(key)); }
TPdfReal* TPdfDictionary::RealByName(std::string_view key) const { return dynamic_cast<TPdfReal*>(ValueByName(key)); }

void TPdfDictionary::WriteValueToStream(std::string& out) {
  out += "<<\r\n";
  for (auto& e : elements_) {
    if (e.isInternal) continue;
    WriteName(out, e.key);
    out += ' ';
    e.value->WriteToStream(out);
    out += "\r\n";
  }
  out += ">>";
}

TPdfStream::TPdfStream() {
  // Every stream starts with Length 0 and an empty Filter array; adding /FlateDecode to that array
  // turns compression on.
  attributes_.AddNumber("Length", 0);
  attributes_.AddItem("Filter", std::make_unique<TPdfArray>());
}

void TPdfStream::WriteValueToStream(std::string& out) {
  TPdfArray* filter = attributes_.ArrayByName("Filter");
  std::string compressed;
  // If Filter is not an array, nothing is compressed. Compression runs again on every write,
  // always from the uncompressed stream_.
  bool flate = filter != nullptr && filter->FindName("FlateDecode") != nullptr;
  if (flate) compressed = FlateCompress(stream_);
  const std::string& data = flate ? compressed : stream_;
  // Length counts only the data, not the line break written before "endstream".
  if (TPdfNumber* length = attributes_.NumberByName("Length")) length->SetValue(static_cast<std::int32_t>(data.size()));
  attributes_.WriteValueToStream(out);
  out += "\r\nstream\r\n";
  out += data;
  out += "\nendstream";
}

void TPdfBinary::WriteValueToStream(std::string& out) { out += bytes_; }

}  // namespace pdf
