// Every club and athlete name of the real LENEX files, written to a PDF and read back with
// pdftotext: names in Latin, Central-European and Cyrillic scripts come out as they were written.
#include <gtest/gtest.h>

#include <set>

#include "base/qb_strings.h"
#include "lenex/qb_lenex.h"
#include "report/pdf/pdf_test_support.h"
#include "report/pdf/qb_pdf.h"
#include "test_support.h"

namespace {

// Blanks as pdftotext gives them back: runs of blanks are one, none at the ends.
std::string Simplified(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (qb::IsBlank(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST(PdfRealData, EveryNameOfTheRealFilesComesBackFromTheTextLayer) {
  if (!pdf_test::HasTool("pdftotext") || !pdf_test::HasTool("qpdf")) GTEST_SKIP() << "no poppler-utils or qpdf";
  auto files = testing_support::RealDataFiles("lenex3", {".lef", ".lxf"});
  if (files.empty()) GTEST_SKIP() << "no real data";
  testing_support::ScratchDir dir;
  for (const std::string& file : files) {
    auto doc = lnx::ReadLenexDocument(file);
    if (doc->GetMeets()->GetCount() == 0) continue;
    std::vector<std::string> names;
    auto clubs = doc->GetMeets()->GetItem(0)->GetClubs(0);
    for (const auto& club : *clubs) {
      names.push_back(Simplified(club->GetName()));
      auto athletes = club->GetAthletes(0);
      for (const auto& athlete : *athletes)
        names.push_back(Simplified(athlete->GetLastName() + ", " + athlete->GetFirstName()));
    }
    pdf::TQbPdf pdf(&pdf_test::FixedClock);
    for (size_t i = 0; i < names.size(); ++i) {
      if (i % 60 == 0) pdf.NewPage();
      pdf.TextOut(40, 40 + static_cast<int>(i % 60) * 12, pdf::kAlignLeft, names[i]);
    }
    if (names.empty()) continue;
    std::string path = dir.File("names.pdf");
    pdf.Save(path);
    int status = 0;
    std::string check = pdf_test::Run("qpdf --check '" + path + "' 2>&1", status);
    EXPECT_EQ(status, 0) << file << "\n" << check;
    std::string text = pdf_test::Run("pdftotext -enc UTF-8 -raw '" + path + "' - 2>/dev/null", status);
    std::vector<std::string> lines = qb::Split(text, '\n');
    std::set<std::string> got;
    for (const auto& line : lines) got.insert(Simplified(line));
    for (const auto& name : names) {
      if (name.empty()) continue;
      EXPECT_TRUE(got.count(name)) << file << ": " << name;
    }
  }
}

}  // namespace
