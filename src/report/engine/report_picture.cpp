/*
 * Reads a picture file whole into memory, decodes it with stb_image to 8-bit RGB, and fills a
 * TReportPicture with its size and pixels. A JPEG also keeps its raw file bytes. Any failure
 * returns the default picture: a file that cannot be opened, an empty file, a file over the size
 * limit, a short read or undecodable data.
 */
#include "report/engine/report_picture.h"

#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace report {

namespace {

// Larger files are not read, and the limit keeps the size within the int that
// stbi_load_from_memory takes.
constexpr std::streamoff kMaxPictureFile = 64 * 1024 * 1024;

bool IsJpeg(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

}  // namespace

TReportPicture LoadReportPicture(const std::string& fileName) {
  TReportPicture picture;
  std::ifstream file(fileName, std::ios::binary | std::ios::ate);
  if (!file) return picture;
  const std::streamoff size = file.tellg();
  if (size <= 0 || size > kMaxPictureFile) return picture;
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return picture;

  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 3);
  if (pixels == nullptr) return picture;
  picture.width = width;
  picture.height = height;
  // Three bytes per pixel because three channels were requested, whatever the file's own channel
  // count.
  picture.rgb.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  stbi_image_free(pixels);
  if (IsJpeg(bytes)) picture.jpeg = std::move(bytes);
  picture.fileName = fileName;
  return picture;
}

}  // namespace report
