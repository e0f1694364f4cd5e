// Reading a whole file that may not be what its name says: only a regular file (after links) is
// read, and no more than a bound, so a pipe cannot hang the reader and a link to a device or a
// huge file cannot take its memory.
#pragma once
#include <cstddef>
#include <string>

namespace zb {

enum class BoundedRead {
    Read,        // text holds the whole file
    Missing,     // there is no such file
    NotRegular,  // a pipe, a device, a folder or the like (why says which)
    TooLarge,    // more than maxBytes (why says how many it holds)
    Failed,      // it could not be opened or read (why says why)
};

BoundedRead readBoundedFile(const std::string& file, std::size_t maxBytes, std::string& text, std::string& why);

}  // namespace zb
