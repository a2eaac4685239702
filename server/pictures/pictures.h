#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace LocalServer {

/// PNG files by the path under which they are served.
using Pictures = std::map<std::string, std::string>;

/// Each picture of the folder as "/pictures/NAME.png". The one named "profile" also stands in for Facebook's.
Pictures LoadPictures(const std::filesystem::path& folder);

} // namespace LocalServer
