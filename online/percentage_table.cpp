/*
 * Parses the comma-separated share table: readTable cuts the text at commas and parsePiece accepts
 * each piece whole or not at all. Shares are overwritten in place, so slots that are not reached
 * keep the caller's values.
 */
#include "online/percentage_table.h"

#include <cctype>
#include <climits>

namespace weighted {

bool parsePiece(const std::string& piece, int& out) {
    size_t b = 0, e = piece.size();
    while (b < e && std::isspace(static_cast<unsigned char>(piece[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(piece[e - 1]))) --e;
    bool negative = false;
    if (b < e && (piece[b] == '+' || piece[b] == '-')) negative = piece[b++] == '-';
    // Rejects a blank piece or a lone sign. A trailing comma counts too: "10,20," stores two slots
    // and then reports a bad piece.
    if (b == e) return false;
    long long v = 0;
    for (size_t i = b; i < e; ++i) {
        if (piece[i] < '0' || piece[i] > '9') return false;
        v = v * 10 + (piece[i] - '0');
        // The limit is one past INT_MAX so that 2147483648 can still be negated to INT_MIN.
        // Leaving here also keeps v from overflowing on long digit strings.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

TableRead readTable(const std::string& text, Shares& shares) {
    TableRead r;
    if (text.empty()) return r;
    size_t start = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int v = 0;
        if (!parsePiece(piece, v)) {
            r.badPiece = true;
            return r;
        }
        shares[static_cast<size_t>(slot)] = v;
        r.stored = slot + 1;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return r;
}

}  // namespace weighted
