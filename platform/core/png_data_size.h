// The size a PNG's header promises against what its picture data inflates to. A small file can
// carry a compressed body far larger than its header says (libpng reads the rows it expects and
// then inflates the rest only to throw it away); this finds out while inflating no more than the
// promised size and one byte.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zb {

// Bytes of filtered rows (a filter byte per row) a PNG of this header decodes from; 0 when the
// colour type or depth is not one PNG allows.
std::size_t pngRawDataSize(unsigned width, unsigned height, int bitDepth, int colourType, bool interlaced);

// False, with why, when the picture data of the PNG in `bytes` inflates past its header's size.
// A file that is too short or damaged passes here (the decoder reports it), and so does one whose
// header promises more than maxBytes (for the size cap to refuse before anything is inflated).
bool pngDataWithinHeader(const std::vector<unsigned char>& bytes, std::size_t maxBytes, std::string& why);

}  // namespace zb
