#pragma once
#include <optional>
#include <string>

namespace platform {

class Files;

// Loading a picture file of the working folder. The result is the path the
// front end draws from; nothing means the file is missing or not a picture.
class Pictures {
public:
    virtual ~Pictures() = default;
    virtual std::optional<std::string> load(const Files& files, const std::string& name) = 0;
};

// Recognises the picture formats by their first bytes; used where no
// toolkit is at hand (tests, benchmarks).
class SignaturePictures : public Pictures {
public:
    std::optional<std::string> load(const Files& files, const std::string& name) override;
};

}  // namespace platform
