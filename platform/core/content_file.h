// Scene and template files in either of their two forms: the source form (indented JSON,
// name.json) that is edited, and the built form (the same JSON without its layout, gzip
// compressed, name.json.gz) that the content build writes for the installed game and the page.
// A folder holds one form or the other; where it holds both, the source form wins (it is the
// one being edited: a built file beside it is a leftover) and the loader says so in the log.
#pragma once
#include <filesystem>
#include <string>

namespace zb {

// The file names the two forms end in, the source form first.
inline constexpr const char* kContentFileEndings[] = {".json", ".json.gz"};

// The scene or template name a file stands for ("Menu" for Menu.json and Menu.json.gz), ""
// when the file is neither form.
std::string contentFileStem(const std::filesystem::path& file);

// The folder's file for a name in either form (source form first), "" when there is none.
std::string findContentFile(const std::string& folder, const std::string& name);

// For a file in one form, the same name in the other form when that is there too; "" when not.
std::string otherContentForm(const std::string& file);

// The JSON text of a file in either form (a built file is recognised by its gzip header, not
// its name). False with why (naming neither the file nor a place) when the file cannot be
// read or does not inflate.
bool readContentFile(const std::string& file, std::string& text, std::string& why);

}  // namespace zb
