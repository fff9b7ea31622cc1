#include "installer/leftover_cleanup.h"

#include "installer/install_copy.h"
#include "platform/window/instance_lock.h"
#include "platform/window/single_instance.h"
#include "resources/main_window_strings.h"

#include <QFile>

namespace installer {

int ClearLeftoversOfKilledInstalls(const std::string& directory) {
    // The lock grws takes on the data file it runs on, the one installed here.
    const QString dataFile =
        QFile::decodeName(directory.c_str()) + u'/' + QString::fromLatin1(resources::DataFileName);
    // A grws that runs for hours still holds its lock; a lock file whose
    // process is gone is taken over.
    platform::InstanceLock lock(
        QFile::encodeName(platform::InstanceLockPath(dataFile)).toStdString());
    if (lock.TryLock() != platform::InstanceLock::Result::Taken) {
        // Held, or no lock can be made here: either way, leave the files.
        return 0;
    }
    return RemoveCopyLeftovers(directory);
}

} // namespace installer
