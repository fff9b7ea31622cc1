#pragma once

// A folder on a disk with no room left, made real: a small tmpfs filled to
// its last block, mounted in a mount namespace of this test process alone,
// so the machine never sees it (needs root). Qt-free, so that the core's
// tests can use it too.

#include <filesystem>
#include <string>

namespace testsupport {

class FullFolder {
public:
    /// A disk of kibibytes (64 holds one file of a few pages).
    explicit FullFolder(int kibibytes = 64);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    /// Why there is no full folder here; empty when Path() is one.
    const std::string& WhyNot() const { return whyNot_; }
    /// The folder; empty when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }
    /// The file that fills the disk; the only file in Path() at first.
    static std::string FillerName() { return "filler"; }

private:
    std::filesystem::path path_;
    std::string whyNot_;
    bool mounted_ = false;
};

} // namespace testsupport
