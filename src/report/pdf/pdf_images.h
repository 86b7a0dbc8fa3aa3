// Image XObjects: bitmaps (8-bit indexed with a 256-colour palette, or 24-bit RGB), compressed
// with Flate, and JPEG files passed through as they are.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "report/pdf/pdf_objects.h"

namespace pdf {

struct TPdfPicture {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 24;              // 8: pixels are palette indexes; 24: red, green, blue
  std::vector<std::uint8_t> palette;  // 8 bits: 256 red, green, blue triples
  std::vector<std::uint8_t> pixels;   // rows top to bottom
  std::vector<std::uint8_t> jpeg;     // a JPEG file's own bytes, else empty
};

// An RGB picture as a bitmap: 8-bit indexed when it has at most 256 colours, else 24-bit.
TPdfPicture PictureFromRgb(int width, int height, const std::vector<std::uint8_t>& rgb);

class TPdfXObject : public TPdfStream {};
class TPdfImage : public TPdfXObject {};

// "Pdf-Bitmap" and "Pdf-Jpeg"; null for another class name.
using TPdfImageCreator = std::unique_ptr<TPdfImage> (*)(const TPdfPicture& picture);
TPdfImageCreator FindImageCreator(std::string_view className);

std::unique_ptr<TPdfImage> CreateBitmapImage(const TPdfPicture& picture);
std::unique_ptr<TPdfImage> CreateJpegImage(const TPdfPicture& picture);

struct TJpegFrame {
  int width = 0, height = 0, components = 0;
};
// The frame header of a JPEG file; false when there is none.
bool ReadJpegFrame(const std::vector<std::uint8_t>& jpeg, TJpegFrame& frame);

}  // namespace pdf
