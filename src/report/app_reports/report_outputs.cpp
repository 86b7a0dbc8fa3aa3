/*
 * Registers the PDF canvas and HTML file factories as TVntReport's defaults for engines made
 * afterwards.
 */
#include "report/app_reports/report_outputs.h"

#include "report/engine/vnt_report.h"
#include "report/html/html_file.h"
#include "report/pdf/pdf_report_canvas.h"

namespace report {

void UseFileOutputs() { TVntReport::SetDefaultFactories(pdf::MakePdfReportCanvas, NewHtmlFile); }

}  // namespace report
