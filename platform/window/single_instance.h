#pragma once

#include "platform/window/instance_lock.h"
#include "platform/window/program_exit.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

class LocalListener;

/// The lock file that marks a data file as held by a running copy of the
/// program: the data file's real path (links followed) with ".lock" added.
/// Paths are bytes: a name that is not UTF-8 is kept as it is.
std::filesystem::path InstanceLockFile(const std::filesystem::path& dataFile);
/// InstanceLockFile for a data file whose name is text.
QString InstanceLockPath(const QString& dataFile);

/// The socket a running copy listens on for later copies of the same data
/// file: in the user's runtime folder (see UserRuntimeFolder), named after
/// the data file's name and its folder's device and inode, so that a folder
/// reached by two paths (a bind mount) meets one running copy, and copies in
/// other folders or of other users never meet. Empty when the user has no
/// private runtime folder.
std::filesystem::path InstanceSocketFile(const std::filesystem::path& dataFile);
/// InstanceSocketFile for a data file whose name is text.
QString InstanceSocketPath(const QString& dataFile);

/// One running copy of the program per data file, so that two copies never
/// write their own tables over each other's changes. The first copy holds a
/// lock file beside the data file and listens for later copies; a later copy
/// asks it to come to the front and ends. Every name of the file meets at one
/// lock: links are followed, a folder reached by two paths (a bind mount)
/// holds one lock file, and a file with a second hard link is refused.
class SingleInstance : public QObject {
public:
    /// Claims dataFile for this process. A lock left by a copy that no longer
    /// runs is taken over. While another copy holds the file, asks it to come
    /// to the front; if that copy ends meanwhile, claims the file after all.
    /// Where no lock can be taken for any other reason (a read-only folder, a
    /// folder or a link at the lock's name), or the data file has more than
    /// one name, nothing is claimed and Refusal says why. A data file with
    /// more than one name first gets tidyNames, when given, run while this
    /// copy holds the lock, to take away names a copy left behind; the names
    /// are counted again after it.
    explicit SingleInstance(const std::filesystem::path& dataFile,
                            const std::function<void()>& tidyNames = {});
    /// The same for a data file whose name is text.
    explicit SingleInstance(const QString& dataFile);
    /// Releases the data file (see Release).
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// False when another running copy holds the data file and was asked to
    /// come to the front, or when the claim was refused: this copy should
    /// then end without touching the file.
    bool IsFirst() const { return first_; }

    /// Why the data file cannot be claimed at all, for the user to read: the
    /// file, the lock and the reason. Empty when it was claimed or another
    /// copy holds it.
    const QString& Refusal() const { return refusal_; }

    /// Runs toFront each time a later copy asks, and at once when one asked
    /// before toFront was given.
    void SetToFront(std::function<void()> toFront);

    /// Lets go of the data file: stops listening, which removes the socket,
    /// and removes the lock file, so that the next copy starts as the first.
    /// Runs also when EndProgram ends the program, which unwinds no stack.
    void Release();

private:
    void Listen(const std::filesystem::path& path);
    void Answer();

    InstanceLock lock_;
    std::unique_ptr<LocalListener> listener_;
    std::function<void()> toFront_;
    bool first_ = true;
    bool asked_ = false;
    QString refusal_;
    // Last, so that it is gone before what Release lets go of.
    ReleaseOnEnd releaseOnEnd_{[this] { Release(); }};
};

/// Shows window above the others and gives it the keyboard, restoring it
/// when it is minimised.
void BringToFront(QWidget& window);

} // namespace platform
