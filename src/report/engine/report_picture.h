// Reading the pictures of reports (picture list, ImageAt) from files: BMP, GIF (first frame),
// PNG and JPEG, decoded to RGB. A JPEG file also keeps its own bytes, so a PDF can embed it as it is.
#pragma once

#include <string>

#include "report/engine/report_canvas.h"

namespace report {

// An invalid (empty) picture when the file cannot be read or decoded.
TReportPicture LoadReportPicture(const std::string& fileName);

}  // namespace report
