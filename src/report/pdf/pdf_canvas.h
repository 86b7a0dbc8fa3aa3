// Drawing on the current page of a TPdfDoc: each call appends content operators to the page's
// contents stream. Text is UTF-8; a text that Windows-1252 cannot hold is drawn with the
// embedded face standing in for the current font.
#pragma once

#include <cstdint>
#include <string>

#include "report/pdf/pdf_objects.h"

namespace pdf {

class TPdfDoc;
class TPdfType1Font;

// The text state of the current page.
struct TPdfCanvasAttribute {
  std::string fontName = "Arial";
  double fontSize = 10;            // 0..300
  double wordSpace = 0;            // >= 0
  double charSpace = 0;            // -30..300
  double hScaling = 100;           // percent, 10..300
  double leading = 0;              // 0..300
  bool fontWritten = false;        // the page's contents have selected the font
  std::uint32_t fillColour = 0;    // 0xRRGGBB
  std::uint32_t strokeColour = 0;  // 0xRRGGBB
};

class TPdfCanvas {
 public:
  explicit TPdfCanvas(TPdfDoc& doc) : doc_(doc) {}

  // Moves to another page, keeping the old page's state in internal entries of its dictionary.
  void SetPage(TPdfDictionary& page, TPdfStream& contents);
  TPdfDictionary* Page() const { return page_; }

  void SelectFont(const std::string& name, double size);
  void SetWordSpace(double value);
  void SetCharSpace(double value);
  void SetHorizontalScaling(double value);
  void SetLeading(double value);
  const TPdfCanvasAttribute& Attribute() const { return attr_; }

  // Colours of text and of lines (0xRRGGBB); each page starts black.
  void SetFillColour(std::uint32_t rgb);
  void SetStrokeColour(std::uint32_t rgb);

  void TextBegin();
  void TextPosition(double x, double y);
  void TextShow(const std::string& text);
  void TextEnd();
  void LineWidth(double width);
  void PathMove(double x, double y);
  void PathLine(double x, double y);
  void PathStroke();
  void StateSave();
  void StateRestore();
  void Transform(double a, double b, double c, double d, double e, double f);
  void PaintXObject(const std::string& name);
  void DrawXObject(const std::string& name, double x, double y, double width, double height);
  // Width of the text in points in the current font and text state.
  double MeasureText(const std::string& text);

 private:
  std::string& Out();
  TPdfType1Font& CurrentFont();
  void AddResource(const char* kind, const std::string& key, const TPdfObject& object);
  void WriteSelectFont(const std::string& resourceName);
  // Checks the range, keeps the value and writes its operator when it changes.
  void SetTextState(double& slot, double value, double low, double high, const char* error, const char* op);

  TPdfDoc& doc_;
  TPdfDictionary* page_ = nullptr;
  TPdfStream* contents_ = nullptr;
  TPdfCanvasAttribute attr_;
};

}  // namespace pdf
