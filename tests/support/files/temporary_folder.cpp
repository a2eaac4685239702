/*
 * Makes a folder under a new GUID in the system's temporary directory and deletes it with the
 * object.
 */
#include "tests/support/files/temporary_folder.h"

#include "platform/core/file.h"
#include "platform/core/guid.h"

namespace Testing {

TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / ("glimora-" + Platform::Guid::NewGuid().ToString())) {
    std::filesystem::create_directory(_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Removes links without following them, so linked files outside survive, and reports failure
    // in ignored, as a destructor must not throw.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    const auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    Platform::ReplaceFile(file, content);
    return file;
}

} // namespace Testing
