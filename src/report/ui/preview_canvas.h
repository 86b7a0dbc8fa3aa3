// TPreviewCanvas: report sheets recorded as pictures at screen resolution, one QPicture per
// sheet, each with the page's outline and a shadow of 3 dots along its right and bottom edges.
// The pages stay until Clear (before the next preview) or until the canvas is freed.
#pragma once

#include <QPicture>
#include <vector>

#include "report/ui/painter_canvas.h"

namespace report_ui {

class TPreviewCanvas : public TPainterCanvas {
 public:
  // At the screen resolution: the logical dpi of pictures, which also sizes their fonts.
  TPreviewCanvas();
  ~TPreviewCanvas() override;

  const std::vector<QPicture>& Pages() const { return pages_; }
  void Clear();

  void BeginSheet(const report::TSheetSize& sheet) override;
  void EndSheet() override;
  void Finish(bool aborted) override { EndSheet(); }

  int DpiX() const override { return dpi_; }
  int DpiY() const override { return dpi_; }

 protected:
  QPaintDevice* MetricsDevice() override { return &metrics_; }

 private:
  int dpi_;
  QPicture metrics_;
  std::vector<QPicture> pages_;
};

}  // namespace report_ui
