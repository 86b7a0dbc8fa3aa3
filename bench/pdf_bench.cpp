// Writing a result list of 1,500 lines as PDF through the page adapter, as the report engine draws
// it: per line place, name, year, club and time, a rule under every heading; one name in ten is
// written in a script beyond Windows-1252. Counters: pages and bytes per page.
#include <benchmark/benchmark.h>

#include <string>

#include "report/pdf/qb_pdf.h"

namespace {

constexpr int kLines = 1500;
constexpr int kLinesPerPage = 60;

std::string WriteResultList() {
  static const char* const kNames[] = {"M\xC3\xBCller, Jonas",
                                       "Fran\xC3\xA7ois, No\xC3\xA8",
                                       "Smith, Ann",
                                       "Huber, Ben",
                                       "Frei, Tim",
                                       "Nowak, Piotr",
                                       "Rossi, Luca",
                                       "Jansen, Eva",
                                       "Moreau, L\xC3\xA9o",
                                       "\xD0\x90\xD1\x80\xD1\x85\xD0\xB8\xD0\xBF\xD0\xB5\xD0\xBD\xD0\xBA\xD0\xBE, "
                                       "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0"};
  pdf::TQbPdf pdf([] { return 46000.0; });
  pdf.SetCreator("Vantor Lapscope");
  for (int line = 0; line < kLines; ++line) {
    int row = line % kLinesPerPage;
    if (row == 0) {
      pdf.NewPage();
      pdf.SetFontSize(14);
      pdf.SetStyle(pdf::kStyleBold);
      pdf.TextOut(40, 40, pdf::kAlignLeft, "Event " + std::to_string(line / kLinesPerPage + 1) + ", 100m Freestyle");
      pdf.Line(40, 60, 1, 60, 556);
      pdf.SetFontSize(9);
      pdf.SetStyle(0);
    }
    int y = 70 + row * 12;
    pdf.TextOut(60, y, pdf::kAlignRight, std::to_string(row + 1) + ".");
    pdf.TextOut(70, y, pdf::kAlignLeft, kNames[line % 10]);
    pdf.TextOut(250, y, pdf::kAlignLeft, std::to_string(2000 + line % 15));
    pdf.TextOut(290, y, pdf::kAlignLeft, "Swimming Club " + std::to_string(line % 40));
    pdf.TextOut(556, y, pdf::kAlignRight, "1:0" + std::to_string(line % 10) + "," + std::to_string(10 + line % 90));
  }
  return pdf.SaveToString();
}

void BM_PdfResultList(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string file = WriteResultList();
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  const int pages = (kLines + kLinesPerPage - 1) / kLinesPerPage;
  state.counters["pages"] = pages;
  state.counters["bytes_per_page"] = static_cast<double>(bytes) / pages;
}
BENCHMARK(BM_PdfResultList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
