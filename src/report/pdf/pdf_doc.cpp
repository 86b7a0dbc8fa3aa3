/*
 * Builds a PDF document in memory and writes it out. StartDocument registers the catalog, the
 * information dictionary and the page tree in a fresh cross-reference table, then makes the
 * canvas. AddPage appends a page with its contents stream and hands both to the canvas, where all
 * later drawing goes. Fonts, Unicode faces and images are created on demand. The raw pointers kept
 * here point into objects the table owns, so CloseDocument drops them together. SaveToStream needs
 * at least one page, and it emits every registered object, the table and the trailer.
 */
#include "report/pdf/pdf_doc.h"

#include <cstdio>

#include "report/pdf/pdf_error.h"

namespace pdf {

// Every field is zero-padded to a fixed width, so a four-digit year gives "D:" followed by 14
// digits.
std::string PdfDateText(qb::TDateTime value) {
  qb::DateParts d = qb::DecodeDate(value);
  qb::TimeParts t = qb::DecodeTime(value);
  char buf[32];
  std::snprintf(buf, sizeof buf, "D:%04d%02d%02d%02d%02d%02d", d.year, d.month, d.day, t.hour, t.minute, t.second);
  return buf;
}

void TPdfInfo::SetCreationDate(qb::TDateTime value) {
  data_.AddItem("CreationDate", std::make_unique<TPdfText>(PdfDateText(value)));
}
void TPdfInfo::SetModDate(qb::TDateTime value) {
  data_.AddItem("ModDate", std::make_unique<TPdfText>(PdfDateText(value)));
}
void TPdfInfo::SetCreator(const std::string& value) { data_.AddItem("Creator", std::make_unique<TPdfText>(value)); }
void TPdfInfo::SetAuthor(const std::string& value) { data_.AddItem("Author", std::make_unique<TPdfText>(value)); }
void TPdfInfo::SetSubject(const std::string& value) { data_.AddItem("Subject", std::make_unique<TPdfText>(value)); }
void TPdfInfo::SetTitle(const std::string& value) { data_.AddItem("Title", std::make_unique<TPdfText>(value)); }

TPdfDoc::TPdfDoc(TPdfClock clock) : clock_(std::move(clock)) {}
TPdfDoc::~TPdfDoc() = default;

// StartDocument also runs this, so starting again drops any earlier document. The catalog and
// page-tree pointers are cleared before the table that owns their objects.
void TPdfDoc::CloseDocument() {
  canvas_.reset();
  info_.reset();
  fonts_.clear();
  unicodeFonts_.clear();
  unicodeByName_.clear();
  xobjects_.clear();
  trailer_.reset();
  catalog_ = nullptr;
  root_ = nullptr;
  xref_.reset();
}

void TPdfDoc::StartDocument() {
  CloseDocument();
  xref_ = std::make_unique<TPdfXref>();
  trailer_ = std::make_unique<TPdfDictionary>();
  // Size is a placeholder until SaveToStream sets it to the table's item count.
  trailer_->AddNumber("Size", 0);

  auto catalog = std::make_unique<TPdfDictionary>();
  catalog->AddName("Type", "Catalog");
  // Register takes ownership and returns the registered object, so catalog_ points into the table.
  catalog_ = &xref_->Register(std::move(catalog));
  trailer_->AddReference("Root", *catalog_);

  TPdfDictionary& info = xref_->Register(std::make_unique<TPdfDictionary>());
  info_ = std::make_unique<TPdfInfo>(info);
  info.AddItem("Producer", std::make_unique<TPdfText>("Tarnwell PDF Library"));
  // Dates come from the injected clock. SaveToStream sets the modification date from the same
  // clock on every save.
  info_->SetCreationDate(clock_());
  trailer_->AddReference("Info", info);

  auto root = std::make_unique<TPdfDictionary>();
  root->AddName("Type", "Pages");
  root->AddItem("Kids", std::make_unique<TPdfArray>());
  root->AddNumber("Count", 0);
  root_ = &xref_->Register(std::move(root));
  catalog_->AddReference("Pages", *root_);

  // The canvas has no page until the first AddPage, so drawing before that throws.
  canvas_ = std::make_unique<TPdfCanvas>(*this);
}

void TPdfDoc::AddPage() {
  if (root_ == nullptr) throw EPdfInvalidValue("AddPage --current pages null.");
  TPdfDictionary& page = xref_->Register(std::make_unique<TPdfDictionary>());
  root_->ArrayByName("Kids")->AddReference(page);
  // Count is recomputed from the number of kids, so the two stay equal after each page.
  root_->NumberByName("Count")->SetValue(static_cast<std::int32_t>(root_->ArrayByName("Kids")->ItemCount()));

  page.AddName("Type", "Page");
  page.AddReference("Parent", *root_);
  auto box = std::make_unique<TPdfArray>();
  // The default size is read at each AddPage, so a change affects only the pages added after it.
  for (int v : {0, 0, static_cast<int>(pageWidth_), static_cast<int>(pageHeight_)})
    box->AddItem(std::make_unique<TPdfNumber>(v));
  page.AddItem("MediaBox", std::move(box));
  auto resources = std::make_unique<TPdfDictionary>();
  // The Font and XObject groups start empty; AddResource fills them as the page uses fonts and
  // images.
  resources->AddItem("Font", std::make_unique<TPdfDictionary>());
  resources->AddItem("XObject", std::make_unique<TPdfDictionary>());
  auto procSet = std::make_unique<TPdfArray>();
  for (const char* p : {"PDF", "Text", "ImageC"}) procSet->AddItem(std::make_unique<TPdfName>(p));
  resources->AddItem("ProcSet", std::move(procSet));
  page.AddItem("Resources", std::move(resources));

  TPdfStream& contents = xref_->Register(std::make_unique<TPdfStream>());
  // Only method 1 adds a filter name; any other value leaves the Filter list as it is.
  if (compression_ == 1)
    contents.Attributes().ArrayByName("Filter")->AddItem(std::make_unique<TPdfName>("FlateDecode"));
  page.AddReference("Contents", contents);
  // The canvas stores the previous page's text state in that page and starts this one at the
  // defaults.
  canvas_->SetPage(page, contents);
}

TPdfType1Font& TPdfDoc::GetFont(const std::string& name) {
  if (xref_ == nullptr) throw EPdfInvalidValue("GetCanvas --Document is null");
  for (const auto& f : fonts_)
    if (f->Name() == name) return *f;
  // Resource names count both standard fonts and Unicode faces, so they stay distinct: Arial, then
  // its face, then Times become F0, F1 and F2. An unknown name throws in the constructor before
  // anything is added.
  auto font = std::make_unique<TPdfType1Font>(*xref_, name, "F" + std::to_string(FontCount()));
  fonts_.push_back(std::move(font));
  return *fonts_.back();
}

TPdfUnicodeFont* TPdfDoc::GetUnicodeFont(const TPdfType1Font& font) {
  auto it = unicodeByName_.find(font.Name());
  // A missing face is cached as null too, so the face file is searched for only once per font
  // name.
  if (it != unicodeByName_.end()) return it->second;
  TPdfUnicodeFont* result = nullptr;
  std::string file = FindUnicodeFontFile(font.FontClass().unicodeFace);
  if (!file.empty()) {
    auto face = TPdfUnicodeFont::Create(*xref_, file, font.Name(), "F" + std::to_string(FontCount()));
    if (face != nullptr) {
      result = face.get();
      unicodeFonts_.push_back(std::move(face));
    }
  }
  unicodeByName_[font.Name()] = result;
  return result;
}

void TPdfDoc::AddImage(const std::string& name, const TPdfPicture& picture, const std::string& imageClassName) {
  if (xref_ == nullptr) throw EPdfInvalidValue("GetCanvas --Document is null");
  TPdfImageCreator creator = FindImageCreator(imageClassName);
  if (creator == nullptr) throw EPdfInvalidValue("AddImage --InvalidImageClassName:" + imageClassName);
  // The image is built only after the name is known to be free, so a taken name costs no
  // conversion.
  if (GetXObject(name) != nullptr)
    throw EPdfInvalidValue("AddImage --the image named " + name + " is already exists..");
  RegisterXObject(creator(picture), name);
}

void TPdfDoc::RegisterXObject(std::unique_ptr<TPdfXObject> object, const std::string& name) {
  if (xobjects_.count(name) != 0) throw EPdfInvalidValue("RegisterXObject --dupulicate name: " + name);
  TPdfXObject& registered = xref_->Register(std::move(object));
  // The registered XObject also carries its own name under Name.
  registered.Attributes().AddName("Name", name);
  xobjects_[name] = &registered;
}

TPdfXObject* TPdfDoc::GetXObject(const std::string& name) const {
  auto it = xobjects_.find(name);
  return it == xobjects_.end() ? nullptr : it->second;
}

TPdfCanvas& TPdfDoc::GetCanvas() {
  if (canvas_ == nullptr) throw EPdfInvalidValue("GetCanvas --Document is null");
  return *canvas_;
}

TPdfInfo& TPdfDoc::GetInfo() {
  if (info_ == nullptr) throw EPdfInvalidValue("GetInfo --this method can not use this state..");
  return *info_;
}

void TPdfDoc::SaveToStream(std::string& out) {
  // Saving needs a started document with at least one page.
  if (xref_ == nullptr || canvas_ == nullptr || canvas_->Page() == nullptr)
    throw EPdfInvalidValue("SaveToStream --there is no document to save.");
  // The faces are finished just before writing, after all text has been drawn.
  for (auto& face : unicodeFonts_) face->Finish();
  info_->SetModDate(clock_());

  // Offsets are counted from where this document begins in out, so out may already hold other
  // data.
  const size_t start = out.size();
  out += "%PDF-1.2 \r\n";
  std::vector<size_t> offsets(static_cast<size_t>(xref_->ItemCount()), 0);
  // Object 0 is not written: its table entry is the head of the free list, and its offset stays 0.
  for (int n = 1; n < xref_->ItemCount(); ++n) {
    offsets[static_cast<size_t>(n)] = out.size() - start;
    WriteInt(out, n);
    out += " 0 obj\r\n";
    xref_->Object(n)->WriteValueToStream(out);
    out += "\r\nendobj\r\n";
  }
  const size_t xrefOffset = out.size() - start;
  out += "xref\r\n0 ";
  WriteInt(out, xref_->ItemCount());
  out += "\r\n";
  char line[24];
  // Each table line is exactly 20 bytes including CRLF, as the classic cross-reference format
  // requires. The 24-byte buffer leaves room for the terminating null.
  std::snprintf(line, sizeof line, "%010u %05u f\r\n", 0u, 65535u);
  out += line;
  for (int n = 1; n < xref_->ItemCount(); ++n) {
    std::snprintf(line, sizeof line, "%010zu %05u n\r\n", offsets[static_cast<size_t>(n)], 0u);
    out += line;
  }
  // Size equals the number of table entries, object 0 included.
  trailer_->NumberByName("Size")->SetValue(xref_->ItemCount());
  out += "trailer\r\n";
  trailer_->WriteValueToStream(out);
  out += "\r\nstartxref\r\n";
  // startxref gives the byte offset of the word xref within this document.
  WriteInt(out, static_cast<long long>(xrefOffset));
  out += "\r\n%%EOF\r\n";
}

// The whole file is built in memory first and then written in one call.
void TPdfDoc::SaveToStream(std::ostream& out) {
  std::string data;
  SaveToStream(data);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

}  // namespace pdf
