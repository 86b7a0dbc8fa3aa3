// A PDF document in memory: catalog, info, page tree, fonts, images and the canvas that draws
// on the current page; SaveToStream writes it in one pass with a classic cross-reference table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "report/pdf/pdf_canvas.h"
#include "report/pdf/pdf_fonts.h"
#include "report/pdf/pdf_images.h"
#include "report/pdf/pdf_objects.h"
#include "report/pdf/pdf_unicode_font.h"
#include "report/pdf/pdf_xref.h"

namespace pdf {

// The clock of a document: dates written into it come from here, so tests can fix them.
using TPdfClock = std::function<qb::TDateTime()>;

// "D:yyyymmddhhnnss".
std::string PdfDateText(qb::TDateTime value);

// The document information dictionary.
class TPdfInfo {
 public:
  explicit TPdfInfo(TPdfDictionary& data) : data_(data) {}
  void SetCreationDate(qb::TDateTime value);
  void SetModDate(qb::TDateTime value);
  void SetCreator(const std::string& value);
  void SetAuthor(const std::string& value);
  void SetSubject(const std::string& value);
  void SetTitle(const std::string& value);
  TPdfDictionary& Data() { return data_; }

 private:
  TPdfDictionary& data_;
};

class TPdfDoc {
 public:
  explicit TPdfDoc(TPdfClock clock = &qb::Now);
  ~TPdfDoc();
  TPdfDoc(const TPdfDoc&) = delete;
  TPdfDoc& operator=(const TPdfDoc&) = delete;

  void StartDocument();
  void AddPage();
  // The standard font of the lookup name, created on first use.
  TPdfType1Font& GetFont(const std::string& name);
  // The embedded face standing in for a standard font beyond Windows-1252; null when the face
  // file is not there.
  TPdfUnicodeFont* GetUnicodeFont(const TPdfType1Font& font);
  // Makes an image with the creator of the class name ("Pdf-Bitmap", "Pdf-Jpeg") and registers it
  // as an XObject under the name.
  void AddImage(const std::string& name, const TPdfPicture& picture, const std::string& imageClassName);
  TPdfXObject* GetXObject(const std::string& name) const;
  void SaveToStream(std::string& out);
  void SaveToStream(std::ostream& out);
  void CloseDocument();
  bool HasDoc() const { return xref_ != nullptr; }

  TPdfCanvas& GetCanvas();
  TPdfInfo& GetInfo();

  // Size of the pages added from now on, in points.
  void SetDefaultPageWidth(std::uint16_t width) { pageWidth_ = width; }
  void SetDefaultPageHeight(std::uint16_t height) { pageHeight_ = height; }
  std::uint16_t DefaultPageWidth() const { return pageWidth_; }
  std::uint16_t DefaultPageHeight() const { return pageHeight_; }
  // 1: page contents are compressed with Flate.
  void SetCompressionMethod(int method) { compression_ = method; }
  qb::TDateTime Now() const { return clock_(); }

 private:
  void RegisterXObject(std::unique_ptr<TPdfXObject> object, const std::string& name);
  int FontCount() const { return static_cast<int>(fonts_.size() + unicodeFonts_.size()); }

  TPdfClock clock_;
  std::unique_ptr<TPdfXref> xref_;
  std::unique_ptr<TPdfDictionary> trailer_;
  TPdfDictionary* catalog_ = nullptr;
  TPdfDictionary* root_ = nullptr;
  std::unique_ptr<TPdfInfo> info_;
  std::unique_ptr<TPdfCanvas> canvas_;
  std::vector<std::unique_ptr<TPdfType1Font>> fonts_;
  std::vector<std::unique_ptr<TPdfUnicodeFont>> unicodeFonts_;
  std::map<std::string, TPdfUnicodeFont*> unicodeByName_;  // null: the face is missing
  std::map<std::string, TPdfXObject*> xobjects_;
  std::uint16_t pageWidth_ = 596;
  std::uint16_t pageHeight_ = 842;
  int compression_ = 0;
};

}  // namespace pdf
