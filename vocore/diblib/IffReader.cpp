// IFF ILBM files: "FORM" of type "ILBM" with "BMHD", optional "CMAP", "BODY".
#include <cstring>
#include <vector>

#include "vocore/diblib/ByteReader.h"
#include "vocore/diblib/DibImage.h"
#include "vocore/diblib/DibReaders.h"

namespace {

struct Bmhd {
  uint16_t width = 0, height = 0;
  uint8_t planes = 0, masking = 0, compression = 0;
};

// Viewport modes of the "CAMG" chunk that change what pixel values mean.
constexpr uint32_t CamgHalfBrite = 0x80;
constexpr uint32_t CamgHam = 0x800;

int DepthOfPlanes(int planes) {
  if (planes == 1) return 1;
  if (planes >= 2 && planes <= 4) return 4;
  if (planes >= 5 && planes <= 8) return 8;
  if (planes >= 9 && planes <= 24) return 24;
  return 0;
}

// ByteRun1 into exactly `size` bytes; a run past the row is invalid.
bool UnpackByteRun1(ByteReader& in, uint8_t* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    uint8_t n = in.U8();
    if (in.failed) return false;
    if (n < 128) {
      size_t count = size_t(n) + 1;
      const uint8_t* literal = in.Take(count);
      if (!literal || count > size - done) return false;
      std::memcpy(out + done, literal, count);
      done += count;
    } else if (n > 128) {
      size_t count = 257 - size_t(n);
      uint8_t value = in.U8();
      if (in.failed || count > size - done) return false;
      std::memset(out + done, value, count);
      done += count;
    }
  }
  return true;
}

// Bytes of one row: every plane and the mask plane that may follow them.
size_t RowBytes(const Bmhd& bmhd) {
  const size_t planeRow = (size_t(bmhd.width) + 15) / 16 * 2;
  return planeRow * size_t(bmhd.planes + (bmhd.masking == 1 ? 1 : 0));
}

// The smallest BODY that holds the image: raw rows in full, ByteRun1 rows at
// best 2 bytes for each 128 (a run never crosses a row).
size_t MinBodySize(const Bmhd& bmhd) {
  const size_t rowBytes = RowBytes(bmhd);
  return (bmhd.compression == 0 ? rowBytes : (rowBytes + 127) / 128 * 2) * bmhd.height;
}

// Hold-and-modify: the top two bits of a value pick a base colour (0) or
// replace the high bits of blue (1), red (2) or green (3) of the colour on
// the left, keeping its low bits. `rgb` is red, green, blue.
void HoldAndModify(const DibRgbQuad* base, int bits, uint32_t value, uint8_t* rgb) {
  const uint32_t low = value & ((1u << bits) - 1);
  const uint8_t high = uint8_t(low << (8 - bits));
  const uint8_t keep = uint8_t((1u << (8 - bits)) - 1);
  switch (value >> bits) {
    case 0:
      rgb[0] = base[low].red, rgb[1] = base[low].green, rgb[2] = base[low].blue;
      break;
    case 1: rgb[2] = uint8_t((rgb[2] & keep) | high); break;
    case 2: rgb[0] = uint8_t((rgb[0] & keep) | high); break;
    default: rgb[1] = uint8_t((rgb[1] & keep) | high); break;
  }
}

void StorePixel(DibImage* image, uint8_t* row, int32_t x, uint32_t value) {
  switch (image->BitCount()) {
    case 1:
      if (value & 1) row[x >> 3] |= uint8_t(0x80 >> (x & 7));
      break;
    case 4:
      row[x >> 1] |= uint8_t((value & 15) << ((x & 1) ? 0 : 4));
      break;
    case 8:
      row[x] = uint8_t(value);
      break;
    default:  // 24 planes: red in planes 0-7, green 8-15, blue 16-23
      row[x * 3] = uint8_t(value >> 16);
      row[x * 3 + 1] = uint8_t(value >> 8);
      row[x * 3 + 2] = uint8_t(value);
      break;
  }
}

// Rows into `image`; a hold-and-modify picture (`ham` non-null: its base
// colours) fills a 24-bit image.
bool ReadBody(ByteReader& in, const Bmhd& bmhd, const DibRgbQuad* ham, DibImage* image) {
  const size_t planeRow = (size_t(bmhd.width) + 15) / 16 * 2;
  const size_t rowBytes = RowBytes(bmhd);
  std::vector<uint8_t> rowData(rowBytes);
  for (int32_t y = 0; y < bmhd.height; ++y) {
    if (bmhd.compression == 0) {
      std::memcpy(rowData.data(), in.Take(rowBytes), rowBytes);
    } else if (!UnpackByteRun1(in, rowData.data(), rowBytes)) {
      return false;
    }
    uint8_t* row = image->Row(y);
    uint8_t rgb[3] = {0, 0, 0};  // a hold-and-modify row starts from black
    for (int32_t x = 0; x < bmhd.width; ++x) {
      uint32_t value = 0;
      const size_t byte = size_t(x) >> 3;
      const uint8_t bit = uint8_t(0x80 >> (x & 7));
      for (int p = 0; p < bmhd.planes; ++p)
        if (rowData[planeRow * size_t(p) + byte] & bit) value |= 1u << p;
      if (ham) {
        HoldAndModify(ham, bmhd.planes - 2, value, rgb);
        value = uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
      }
      StorePixel(image, row, x, value);
    }
  }
  return true;
}

// Colours of the pixel values from the "CMAP" triples, with the half-bright
// copies after them; a hold-and-modify picture without a map takes a grey
// ramp over its base values. Returns the number of entries set.
size_t MakeColours(const std::vector<uint8_t>& cmap, uint32_t camg, int hamBits, DibRgbQuad* colours) {
  size_t count = cmap.size() / 3 < 256 ? cmap.size() / 3 : 256;
  for (size_t i = 0; i < count; ++i) colours[i] = {cmap[i * 3 + 2], cmap[i * 3 + 1], cmap[i * 3], 0};
  if (hamBits && count == 0) {
    const unsigned top = (1u << hamBits) - 1;
    for (unsigned v = 0; v <= top; ++v) {
      const uint8_t grey = uint8_t(v * 255 / top);
      colours[v] = {grey, grey, grey, 0};
    }
  } else if (!hamBits && (camg & CamgHalfBrite)) {
    const size_t base = count;
    for (size_t i = 0; i < base && count < 256; ++i, ++count)
      colours[count] = {uint8_t(colours[i].blue / 2), uint8_t(colours[i].green / 2), uint8_t(colours[i].red / 2), 0};
  }
  return count;
}

}  // namespace

bool ReadIffMemory(const uint8_t* data, size_t size, DibImage* image) {
  if (!image) return false;
  image->Free();
  ByteReader file(data, size);
  if (file.U32BE() != 0x464F524D) return false;  // "FORM"
  uint32_t formSize = file.U32BE();
  if (file.U32BE() != 0x494C424D || file.failed) return false;  // "ILBM"
  if (formSize < 4) return false;
  // A FORM that claims more than the file holds is read as far as the file goes.
  size_t formEnd = formSize - 4 < file.Left() ? formSize - 4 : file.Left();
  ByteReader in(file.Here(), formEnd);

  Bmhd bmhd;
  bool haveHeader = false;
  std::vector<uint8_t> cmap;
  uint32_t camg = 0;
  while (in.Has(8)) {
    uint32_t id = in.U32BE();
    uint32_t chunkSize = in.U32BE();
    if (!in.Has(chunkSize)) return false;
    ByteReader chunk(in.Here(), chunkSize);
    if (id == 0x424D4844) {  // "BMHD"
      if (chunkSize < 20) return false;
      bmhd.width = chunk.U16BE();
      bmhd.height = chunk.U16BE();
      chunk.Skip(4);  // x, y
      bmhd.planes = chunk.U8();
      bmhd.masking = chunk.U8();
      bmhd.compression = chunk.U8();
      if (bmhd.compression > 1 || !DepthOfPlanes(bmhd.planes)) return false;
      if (!DibImage::SizeAllowed(bmhd.width, bmhd.height, DepthOfPlanes(bmhd.planes))) return false;
      haveHeader = true;
    } else if (id == 0x434D4150) {  // "CMAP"
      cmap.assign(chunk.Here(), chunk.Here() + chunkSize);
    } else if (id == 0x43414D47) {  // "CAMG"
      camg = chunk.U32BE();
    } else if (id == 0x424F4459) {  // "BODY"
      if (!haveHeader) return false;
      // Hold-and-modify values: two control bits over 1 to 8 colour bits;
      // those of 7 or 8 bits are not read. Deep images are direct colour.
      const int hamBits = (camg & CamgHam) && bmhd.planes > 2 && bmhd.planes <= 10 ? bmhd.planes - 2 : 0;
      if (hamBits > 6) return false;
      // The body must be able to hold the picture before it is allocated.
      if (chunkSize < MinBodySize(bmhd)) return false;
      DibRgbQuad colours[256] = {};
      const size_t count = MakeColours(cmap, camg, hamBits, colours);
      const int depth = hamBits ? 24 : DepthOfPlanes(bmhd.planes);
      if (!image->Create(bmhd.width, bmhd.height, depth)) return false;
      if (depth <= 8) {
        const size_t entries = count < size_t(image->PaletteSize()) ? count : size_t(image->PaletteSize());
        std::memcpy(image->Palette(), colours, entries * sizeof(DibRgbQuad));
      }
      return ReadBody(chunk, bmhd, hamBits ? colours : nullptr, image);
    }
    in.Skip(chunkSize + (chunkSize & 1));
    if (in.failed) {
      // The pad byte of the last chunk may be missing; nothing else may be.
      return false;
    }
  }
  return false;
}
