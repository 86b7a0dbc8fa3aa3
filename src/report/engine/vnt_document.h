// TVntDocument: the page model of a report: paper, orientation, margins, text columns, fonts,
// header, title and footer lines, pictures and the column layout, with the geometry derived from
// them and the settings stored under "Printer" in the settings file.
//
// Geometry is in 0.1 mm; a text column is ColumnWidth wide; fonts are sized so that
// FixCharPerLine characters of the fixed-pitch font fill one text column.
#pragma once

#include <string>
#include <vector>

#include "report/engine/col_div_list.h"

namespace frame {
class TVntIniFile;
}

namespace report {

enum TDocOption : unsigned {
  doMultiCol = 1,
  doChgOrientation = 2,
  doCanSetMargins = 4,
  doCanSetTopOfs = 8,
  doNoFontChange = 16,
  doCanSetAddressPos = 32
};

class TVntDocument {
 public:
  // Default set 0 under the default options (doMultiCol, doChgOrientation, doCanSetMargins).
  TVntDocument();

  // --- properties
  std::string Name;           // key of the stored settings
  int FixCharPerLine = 75;    // characters of the fixed-pitch font per text column
  int HTMLWidth = -1;         // pixels; -1 = full width
  bool HeadOnColumn = false;  // header and footer on every text column, not once per sheet

  unsigned Options() const { return options_; }
  // doCanSetAddressPos removes doMultiCol and doChgOrientation.
  void SetOptions(unsigned options);
  bool Has(TDocOption option) const { return (options_ & option) != 0; }

  // --- page state
  int PaperIndex = 2;   // PaperEntry index, 0..12
  int Orientation = 0;  // 0 portrait, 1 landscape
  int LeftMargin = 150, RightMargin = 150, TopMargin = 100, BottomMargin = 100;
  int Columns = 1;  // text columns
  int ColumnGap = 0;
  int AddressX = 1200, AddressY = 500;  // kept for the settings; no layout uses them
  std::string FixedFontName = "Courier New";
  std::string PropFontName = "Arial";
  std::string HtmlTemplate;
  int FooterPercent = 100;

  std::vector<std::string> HeaderLeft, HeaderRight, Title;
  std::vector<std::string> FooterLeft, FooterCentre, FooterRight;
  // "x;y;scale;alignment;file": position in mm, scale in percent, 0 left / 1 right / 2 centred.
  std::vector<std::string> Pictures;

  TColDivList Layout;
  int CurrentColumn = 0;  // the layout column cells go to

  // Set 0: one portrait column; set 1: two landscape columns with a gap. The options then limit
  // them: one column and no gap without doMultiCol, portrait without doChgOrientation, no margins
  // without doCanSetMargins.
  void ResetDefaults(int set);
  // Picks the paper entry of the printer's paper code (0 when the table has none).
  void DetectPaper(int paperCode);

  // --- geometry (0.1 mm)
  int PageHeight() const;  // following the orientation
  int PageWidth() const;
  int PrintableHeight() const { return PageHeight() - TopMargin - BottomMargin; }
  int ColumnWidth() const;
  int BaseFontSize() const;  // tenths of a point
  int LineHeight() const;
  int FooterLineCount() const;
  int FooterHeight() const;
  // "A4 - Portrait,  (180 x 277 mm)"; with text columns "...;  2x)"; for unknown paper the
  // size is left out.
  std::string Description() const;
  // The layout column under x (thousandths).
  int ColumnAt(int x) const { return Layout.ColumnAt(x); }

  // --- stored settings, section "Printer", keys "DF" + Name + ...
  void LoadSettings(const frame::TVntIniFile& ini);
  void SaveSettings(frame::TVntIniFile& ini) const;

 private:
  void ApplyOptionLimits();

  unsigned options_ = doMultiCol | doChgOrientation | doCanSetMargins;
};

// Lines without the trailing empty ones.
std::vector<std::string> WithoutTrailingEmpty(const std::vector<std::string>& lines);

}  // namespace report
