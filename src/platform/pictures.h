#pragma once
#include <optional>
#include <string>
#include <system_error>

namespace platform {

class Files;

// Loading a picture file of the working folder. The result is the path the
// front end draws from; nothing means the file is missing, cannot be read
// (and then why in `why`, when given), or is not a picture.
class Pictures {
public:
    virtual ~Pictures() = default;
    virtual std::optional<std::string> load(const Files& files, const std::string& name,
                                            std::error_code* why = nullptr) = 0;
};

// Recognises the picture formats by their first bytes; used where no
// toolkit is at hand (tests, benchmarks).
class SignaturePictures : public Pictures {
public:
    std::optional<std::string> load(const Files& files, const std::string& name,
                                    std::error_code* why = nullptr) override;
};

}  // namespace platform
