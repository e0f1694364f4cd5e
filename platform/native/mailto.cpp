/*
 * Builds the link as text, escaping each field on its own so that a "&" or "?" in a subject cannot
 * be read as part of the link's syntax.
 */
#include "platform/native/native_bridge.h"

namespace zb {

std::string percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes above 127 give a valid index into `hex`: "é" becomes "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                     c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string mailtoLink(const MailRequest& mail) {
    std::string to;
    for (size_t i = 0; i < mail.to.size(); ++i) {
        // Added after encoding, so this comma separates addresses while one inside an address is
        // "%2C".
        if (i) to += ',';
        to += percentEncode(mail.to[i]);
    }
    // '@' is safe inside the address part; keep it readable.
    std::string readable;
    // "%40" can only stem from an "@" here, because a literal "%" was encoded as "%25".
    for (size_t i = 0; i < to.size(); ++i) {
        if (to.compare(i, 3, "%40") == 0) {
            readable += '@';
            i += 2;
        } else readable += to[i];
    }
    return "mailto:" + readable + "?subject=" + percentEncode(mail.subject) + "&body=" + percentEncode(mail.body);
}

}  // namespace zb
