// The files the more-apps page keeps: the stored descriptor and one icon per list index, all in
// the page's own folder under the cache folder (they can be downloaded again), or the data
// folder when there is no cache folder. Names are built from that folder and an index only,
// never from downloaded text. A stored icon is shown as a picture from its file.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace zb {
class Engine;
class DataFolder;
}  // namespace zb

namespace moreapps {

constexpr std::size_t kMaxIconBytes = 1 << 20;  // bytes; a larger icon is refused

constexpr const char* kFolder = "MoreApps";  // the page's own folder

// The folder the page's folder lives in: the cache folder, else the data folder.
const zb::DataFolder& folder(zb::Engine& engine);
// Run when the page starts: moves the page's folder from the data folder, where earlier
// versions kept it, to the cache folder (once: the old folder is gone after), and removes what
// writes killed before their rename left (a write of this process, or of another that still
// runs, is left alone).
void prepareFolder(zb::Engine& engine);

// Names in that folder.
std::string settingsFileName();       // the stored descriptor
std::string iconFileName(int index);  // the icon of list index `index`

// True when bytes are a PNG (its signature and header) no larger than kMaxIconBytes.
bool isPngIcon(const std::vector<unsigned char>& bytes);

// The stored icon of an index as a picture; null when there is none or it is not a PNG that
// decodes within the icon cap. The decode runs once per file as stored (size and time).
std::shared_ptr<const zb::Texture> loadIcon(zb::Engine& engine, int index);
// Notes that the stored icon of an index was just checked (a downloaded picture is checked on
// its way in), so showing it does not decode it again.
void rememberCheckedIcon(zb::Engine& engine, int index);
// How many stored icons this run has decoded to check them.
int storedIconChecks();

}  // namespace moreapps
