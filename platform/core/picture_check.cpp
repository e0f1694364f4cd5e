/*
 * Tells whether a PNG decodes to its end within a cap, by running it through libpng and throwing
 * the pixels away. The file form loads the bytes and hands them to the in-memory form, which tests
 * the signature, compares the inflated size with the header, and only then decodes. The libpng
 * callbacks and the decode share one Reader, which holds the read position and the error text.
 */
#include "platform/core/picture_check.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/png_data_size.h"

namespace zb {

namespace {

struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
    char error[160];
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // png_error does not return, so the copy runs only when n bytes are left. With size 100 and at
    // 96, a request for 8 gives 104 and stops here.
    if (r->at + n > r->size) png_error(png, "the picture ends early");
    std::memcpy(out, r->data + r->at, n);
    r->at += n;
}

void onError(png_structp png, png_const_charp msg) {
    auto* r = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(r->error, sizeof r->error, "%s", msg);
    // libpng requires that an error handler never returns; this jump lands in the setjmp branch of
    // decode with the value 1.
    png_longjmp(png, 1);
}

// Without a handler of its own, libpng would print warnings to stderr.
void onWarning(png_structp, png_const_charp) {}

// The decode, with only plain data between setjmp and a longjmp. 0 = decoded; 1 = libpng error
// (message in r.error); 2 = over the cap.
int decode(Reader& r, const PictureCap& cap, unsigned char* row, std::size_t rowCap, png_uint_32& w, png_uint_32& h) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    if (!png) return 1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return 1;
    }
    int result = 0;
    if (setjmp(png_jmpbuf(png))) {
        result = 1;
    } else {
        png_set_read_fn(png, &r, readBytes);
        png_set_chunk_malloc_max(png, cap.maxDecodedBytes);
        png_read_info(png, info);
        w = png_get_image_width(png, info);
        h = png_get_image_height(png, info);
        // The sides are tested before the product, so it is computed only for sides within the
        // cap. With the defaults 1024 x 1024 x 4 is 4194304, exactly the limit, and passes.
        if (w > static_cast<png_uint_32>(cap.maxWidth) || h > static_cast<png_uint_32>(cap.maxHeight) ||
            static_cast<std::size_t>(w) * h * 4 > cap.maxDecodedBytes) {
            result = 2;
        } else {
            // These transforms turn every colour type into 8-bit RGBA. They must precede
            // png_read_update_info, which makes the row size below count them.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            int passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) > rowCap) {
                result = 2;
            } else {
                for (int p = 0; p < passes; ++p)
                    for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, row, nullptr);
                // Reads on to the end chunk, so a file cut after its last row fails too.
                png_read_end(png, nullptr);
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

}  // namespace

bool checkPicture(const std::vector<unsigned char>& bytes, const PictureCap& cap, std::string& why) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        why = "not a PNG picture";
        return false;
    }
    // Before the decoder, which would inflate all of an overlong body to reach its end.
    // (A header over the cap is left to the decoder's own refusal, with nothing inflated.)
    if (!pngDataWithinHeader(bytes, cap.maxDecodedBytes * 2 + static_cast<std::size_t>(cap.maxHeight), why)) return false;
    Reader r{bytes.data(), bytes.size(), 0, {}};
    std::vector<unsigned char> row(static_cast<std::size_t>(cap.maxWidth) * 8);
    png_uint_32 w = 0, h = 0;
    switch (decode(r, cap, row.data(), row.size(), w, h)) {
        case 0: return true;
        case 2:
            why = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " is over the limit of " +
                  std::to_string(cap.maxWidth) + " x " + std::to_string(cap.maxHeight);
            return false;
        // The message is empty when libpng could not create its structures, as onError never ran.
        default: why = std::string("damaged picture: ") + (r.error[0] ? r.error : "decode failed"); return false;
    }
}

bool checkPictureFile(const std::string& file, const PictureCap& cap, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read '" + file + "'";
        return false;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return checkPicture(bytes, cap, why);
}

}  // namespace zb
