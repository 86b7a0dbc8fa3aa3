// The PDF object tree: numbers, names, strings, arrays, dictionaries and streams, each able to
// write itself. Containers own their items; an indirect object is owned by the cross-reference
// list (pdf_doc.h) and appears inside other objects as a reference ("4 0 R").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

enum class TPdfObjectType { Direct, Indirect, Virtual };

class TPdfObject {
 public:
  virtual ~TPdfObject() = default;
  // Writes the object where it is used: its value, or "n 0 R" for an indirect object.
  void WriteToStream(std::string& out);
  // Writes the value itself.
  virtual void WriteValueToStream(std::string& out) = 0;

  TPdfObjectType ObjectType() const { return type_; }
  int ObjectNumber() const { return number_; }
  int GenerationNumber() const { return 0; }
  // Called when the cross-reference list registers the object.
  void SetObjectNumber(int number);

 protected:
  TPdfObjectType type_ = TPdfObjectType::Direct;
  int number_ = -1;
};

// A reference to an indirect object by its number.
class TPdfVirtualObject : public TPdfObject {
 public:
  explicit TPdfVirtualObject(int number);
  void WriteValueToStream(std::string& out) override;
};

class TPdfNull : public TPdfObject {
 public:
  void WriteValueToStream(std::string& out) override;
};

class TPdfNumber : public TPdfObject {
 public:
  explicit TPdfNumber(std::int32_t value = 0) : value_(value) {}
  std::int32_t Value() const { return value_; }
  void SetValue(std::int32_t value) { value_ = value; }
  void WriteValueToStream(std::string& out) override;

 private:
  std::int32_t value_;
};

class TPdfReal : public TPdfObject {
 public:
  explicit TPdfReal(double value = 0) : value_(value) {}
  double Value() const { return value_; }
  void WriteValueToStream(std::string& out) override;

 private:
  double value_;
};

// A text string. The value is UTF-8: text that Windows-1252 can hold is written as a literal
// string of those bytes (when PDFDocEncoding reads them the same), any other as UTF-16 in hex
// with a byte order mark.
class TPdfText : public TPdfObject {
 public:
  explicit TPdfText(std::string value = {}) : value_(std::move(value)) {}
  const std::string& Value() const { return value_; }
  void WriteValueToStream(std::string& out) override;

 private:
  std::string value_;
};

class TPdfName : public TPdfObject {
 public:
  explicit TPdfName(std::string value) : value_(std::move(value)) {}
  const std::string& Value() const { return value_; }
  void WriteValueToStream(std::string& out) override;

 private:
  std::string value_;
};

class TPdfArray : public TPdfObject {
 public:
  // An indirect object is added as a reference to it.
  void AddItem(std::unique_ptr<TPdfObject> item);
  void AddReference(const TPdfObject& indirect);
  size_t ItemCount() const { return items_.size(); }
  TPdfObject* Item(size_t index) const { return items_[index].get(); }
  // The first item that is the name, or null.
  TPdfObject* FindName(std::string_view name) const;
  void WriteValueToStream(std::string& out) override;

 private:
  std::vector<std::unique_ptr<TPdfObject>> items_;
};

struct TPdfDictionaryElement {
  std::string key;
  std::unique_ptr<TPdfObject> value;
  bool isInternal = false;  // kept with the object, never written
};

class TPdfDictionary : public TPdfObject {
 public:
  // Removes an element of the same key and appends the new one.
  void AddItem(const std::string& key, std::unique_ptr<TPdfObject> value);
  void AddInternalItem(const std::string& key, std::unique_ptr<TPdfObject> value);
  void AddReference(const std::string& key, const TPdfObject& indirect);
  void AddName(const std::string& key, const std::string& name);
  void AddNumber(const std::string& key, std::int32_t value);
  void RemoveItem(std::string_view key);
  size_t ItemCount() const { return elements_.size(); }

  TPdfObject* ValueByName(std::string_view key) const;
  TPdfDictionary* DictionaryByName(std::string_view key) const;
  TPdfArray* ArrayByName(std::string_view key) const;
  TPdfNumber* NumberByName(std::string_view key) const;
  TPdfName* NameByName(std::string_view key) const;
  TPdfText* TextByName(std::string_view key) const;
  TPdfReal* RealByName(std::string_view key) const;

  void WriteValueToStream(std::string& out) override;

 private:
  void Add(const std::string& key, std::unique_ptr<TPdfObject> value, bool internal);
  std::vector<TPdfDictionaryElement> elements_;
};

// A dictionary plus data. The data is compressed with Flate on writing when "Filter" holds
// /FlateDecode; "Length" then becomes the length of what is written.
class TPdfStream : public TPdfObject {
 public:
  TPdfStream();
  TPdfDictionary& Attributes() { return attributes_; }
  std::string& Stream() { return stream_; }
  void WriteValueToStream(std::string& out) override;

 private:
  TPdfDictionary attributes_;
  std::string stream_;
};

// Bytes written as they are.
class TPdfBinary : public TPdfObject {
 public:
  explicit TPdfBinary(std::string bytes = {}) : bytes_(std::move(bytes)) {}
  std::string& Bytes() { return bytes_; }
  void WriteValueToStream(std::string& out) override;

 private:
  std::string bytes_;
};

// Serialisation rules shared by the objects and the page contents.
void WriteName(std::string& out, std::string_view name);
// A literal string "( ... )" of the bytes with ( ) \ CR LF TAB BS FF escaped.
void WriteLiteralString(std::string& out, std::string_view bytes);
// Four upper-case hex digits of the low 16 bits.
void WriteHex4(std::string& out, unsigned value);
// A number of the page contents: rounded to two decimals, "." as decimal point, no trailing zeros.
void WriteContentNumber(std::string& out, double value);
void WriteInt(std::string& out, long long value);
// Flate at the best compression.
std::string FlateCompress(std::string_view data);

}  // namespace pdf
