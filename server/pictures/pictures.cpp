/*
 * Reads a folder's PNG files into memory, keyed by path; "profile.png" is stored under two paths.
 */
#include "server/pictures/pictures.h"

#include "platform/core/file.h"

namespace LocalServer {

Pictures LoadPictures(const std::filesystem::path& folder) {
    Pictures pictures{{"/v15.0/me/picture", Platform::ReadFile(folder / "profile.png")}};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        // The extension must match exactly, so "a.PNG" is left out, and subfolders are not
        // entered.
        if (file.extension() == ".png") pictures["/pictures/" + file.filename().string()] = Platform::ReadFile(file);
    }
    return pictures;
}

} // namespace LocalServer
