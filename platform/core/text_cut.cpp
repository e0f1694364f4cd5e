/*
 * Both cuts rely on UTF-8 giving every byte after a character's first the top bits 10, and never
 * cut in front of such a byte.
 */
#include "platform/core/text_cut.h"

namespace zb {

namespace {
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t utf8PrefixBytes(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    // For "aé" (3 bytes) and a limit of 2, byte 2 continues "é", so n steps back to 1.
    std::size_t n = maxBytes;
    while (n > 0 && continuation(text[n])) --n;  // text[n] starts the first character left out
    return n;
}

std::string cutToCharacters(const std::string& text, std::size_t maxCharacters) {
    if (maxCharacters == 0) return {};
    std::size_t count = 0, cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuation(text[i])) continue;
        // "abcd" cut to 3 notes cut = 2 at "c" and returns "ab…" on reaching "d".
        if (count == maxCharacters - 1) cut = i;  // where "…" goes when there are more
        if (++count > maxCharacters) return text.substr(0, cut) + "\xE2\x80\xA6";
    }
    return text;
}

}  // namespace zb
