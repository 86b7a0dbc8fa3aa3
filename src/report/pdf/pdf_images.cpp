/*
 * Turns pictures into image XObjects for the document. PictureFromRgb packs raw RGB into an 8-bit
 * palette picture when at most 256 colours occur, and otherwise keeps 24 bits. CreateBitmapImage
 * checks such a picture and writes an Indexed or a DeviceRGB image. CreateJpegImage reads only the
 * frame header of a JPEG file to set width, height and colour space, then embeds the file
 * unchanged. FindImageCreator picks one of the two creators by class name for TPdfDoc::AddImage.
 */
#include "report/pdf/pdf_images.h"

#include <unordered_map>

#include "report/pdf/pdf_error.h"

namespace pdf {

TPdfPicture PictureFromRgb(int width, int height, const std::vector<std::uint8_t>& rgb) {
  TPdfPicture p;
  p.width = width;
  p.height = height;
  std::unordered_map<std::uint32_t, std::uint8_t> colours;
  std::vector<std::uint8_t> indexes;
  indexes.reserve(rgb.size() / 3);
  // Only whole triples are read. Each new colour gets the next index in order of first appearance:
  // red, blue, red gives the palette red, blue and the indexes 0, 1, 0.
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    std::uint32_t c = (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
    auto it = colours.find(c);
    if (it == colours.end()) {
      // A 257th distinct colour no longer fits a byte index, so the picture falls back to a copy
      // of the 24-bit input.
      if (colours.size() == 256) {
        p.bitsPerPixel = 24;
        p.pixels = rgb;
        return p;
      }
      it = colours.emplace(c, static_cast<std::uint8_t>(colours.size())).first;
      p.palette.insert(p.palette.end(), {rgb[i], rgb[i + 1], rgb[i + 2]});
    }
    indexes.push_back(it->second);
  }
  p.bitsPerPixel = 8;
  // Padded with black to the 768 bytes that CreateBitmapImage requires.
  p.palette.resize(256 * 3, 0);
  p.pixels = std::move(indexes);
  return p;
}

static void AddImageHeader(TPdfImage& image) {
  image.Attributes().AddName("Type", "XObject");
  image.Attributes().AddName("Subtype", "Image");
}

std::unique_ptr<TPdfImage> CreateBitmapImage(const TPdfPicture& picture) {
  if (picture.bitsPerPixel != 8 && picture.bitsPerPixel != 24)
    throw EPdfInvalidValue("only 8 bit color image is allowed.");
  if (picture.bitsPerPixel == 8 && picture.palette.size() != 256 * 3) throw EPdfInvalidValue("failed to get Palette..");
  size_t bytesPerPixel = picture.bitsPerPixel / 8;
  // The pixel data must fill the picture exactly: 10 by 4 pixels need 40 bytes at 8 bits and 120
  // bytes at 24 bits.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * bytesPerPixel)
    throw EPdfInvalidValue("AddImage --the image is not valid TPdfImage..");
  auto image = std::make_unique<TPdfImage>();
  AddImageHeader(*image);
  TPdfDictionary& attr = image->Attributes();
  if (picture.bitsPerPixel == 8) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string table = "<";
    for (size_t i = 0; i < picture.palette.size(); ++i) {
      table += kHex[picture.palette[i] >> 4];
      table += kHex[picture.palette[i] & 15];
      // A blank follows each RGB triple. The hex string becomes the lookup table of an Indexed
      // space whose highest index is 255.
      if (i % 3 == 2) table += ' ';
    }
    table += '>';
    auto space = std::make_unique<TPdfArray>();
    space->AddItem(std::make_unique<TPdfName>("Indexed"));
    space->AddItem(std::make_unique<TPdfName>("DeviceRGB"));
    space->AddItem(std::make_unique<TPdfNumber>(255));
    space->AddItem(std::make_unique<TPdfBinary>(table));
    attr.AddItem("ColorSpace", std::move(space));
  } else {
    attr.AddName("ColorSpace", "DeviceRGB");
  }
  attr.AddNumber("Width", picture.width);
  attr.AddNumber("Height", picture.height);
  attr.AddNumber("BitsPerComponent", 8);
  attr.ArrayByName("Filter")->AddItem(std::make_unique<TPdfName>("FlateDecode"));
  image->Stream().assign(picture.pixels.begin(), picture.pixels.end());
  return image;
}

bool ReadJpegFrame(const std::vector<std::uint8_t>& jpeg, TJpegFrame& frame) {
  const size_t n = jpeg.size();
  // A JPEG file starts with FF D8, and each segment after it is introduced by FF and a marker
  // byte.
  if (n < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return false;
  size_t i = 2;
  while (i + 4 <= n) {
    if (jpeg[i] != 0xFF) return false;
    std::uint8_t marker = jpeg[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // SOI, TEM and RST0 to RST7 stand alone, with no length field.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    // End of image or start of scan before any frame header means there is no size to read.
    if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame header
    // The big-endian length counts its own two bytes but not the marker, so the next marker is at
    // i + 2 + length.
    size_t length = (jpeg[i + 2] << 8) | jpeg[i + 3];
    if (length < 2 || i + 2 + length > n) return false;
    bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      // A length of at least 8 keeps precision, height, width and component count inside the
      // segment. For example, FF C0 00 11 08 01 E0 02 80 03 reads height 480, width 640 and 3
      // components.
      if (length < 8) return false;
      frame.height = (jpeg[i + 5] << 8) | jpeg[i + 6];
      frame.width = (jpeg[i + 7] << 8) | jpeg[i + 8];
      frame.components = jpeg[i + 9];
      return frame.width > 0 && frame.height > 0;
    }
    i += 2 + length;
  }
  return false;
}

std::unique_ptr<TPdfImage> CreateJpegImage(const TPdfPicture& picture) {
  TJpegFrame frame;
  if (!ReadJpegFrame(picture.jpeg, frame)) throw EPdfInvalidValue("only jpeg image is allowed.");
  auto image = std::make_unique<TPdfImage>();
  AddImageHeader(*image);
  TPdfDictionary& attr = image->Attributes();
  // A grey or CMYK file drawn as RGB would come out garbled.
  attr.AddName("ColorSpace", frame.components == 1 ? "DeviceGray" : frame.components == 4 ? "DeviceCMYK" : "DeviceRGB");
  attr.AddNumber("Width", frame.width);
  attr.AddNumber("Height", frame.height);
  attr.AddNumber("BitsPerComponent", 8);
  attr.ArrayByName("Filter")->AddItem(std::make_unique<TPdfName>("DCTDecode"));
  // The whole file is embedded unchanged for DCTDecode.
  image->Stream().assign(picture.jpeg.begin(), picture.jpeg.end());
  return image;
}

TPdfImageCreator FindImageCreator(std::string_view className) {
  // Exact, case-sensitive names. Any other name gives null, and AddImage then throws.
  if (className == "Pdf-Bitmap") return &CreateBitmapImage;
  if (className == "Pdf-Jpeg") return &CreateJpegImage;
  return nullptr;
}

}  // namespace pdf
