// The files the more-apps page keeps in the app's data folder: the stored descriptor and one
// icon per list index, all in the page's own folder. Names are built from that folder and an
// index only, never from downloaded text. A stored icon is shown as a picture from its file.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace zb { class Engine; }

namespace moreapps {

constexpr std::size_t kMaxIconBytes = 1 << 20;  // bytes; a larger icon is refused

// Data-folder names.
std::string settingsFileName();         // the stored descriptor
std::string iconFileName(int index);    // the icon of list index `index`

// True when bytes are a PNG (its signature and header) no larger than kMaxIconBytes.
bool isPngIcon(const std::vector<unsigned char>& bytes);

// The stored icon of an index as a picture; null when there is none or it is not a PNG.
std::shared_ptr<const zb::Texture> loadIcon(zb::Engine& engine, int index);

}  // namespace moreapps
