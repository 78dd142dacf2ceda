/*
 * Checks a file's first bytes against picture signatures and answers with its path in the working
 * folder.
 */
#include "platform/pictures.h"

#include "platform/files.h"

namespace platform {

std::optional<std::string> SignaturePictures::load(const Files& files, const std::string& name, std::error_code* why) {
    // An empty name loads nothing, and leaves `why` as it was.
    if (name.empty()) return std::nullopt;
    auto data = files.read(name, why);
    if (!data) return std::nullopt;
    const std::string& d = *data;
    auto starts = [&](const std::string& sig) { return d.compare(0, sig.size(), sig) == 0; };
    // A file shorter than a signature compares unequal to it, so it is never taken for a picture.
    bool picture = starts("\xFF\xD8\xFF") || starts("\x89PNG\r\n\x1A\n") || starts("GIF8") || starts("BM");
    if (!picture) return std::nullopt;
    return files.path(name).string();
}

}  // namespace platform
