#include "installer/leftover_cleanup.h"

#include "installer/install_copy.h"
#include "platform/window/single_instance.h"
#include "resources/main_window_strings.h"

#include <QFile>
#include <QLockFile>

namespace installer {

int ClearLeftoversOfKilledInstalls(const std::string& directory) {
    // The lock grws takes on the data file it runs on, the one installed here.
    const QString dataFile =
        QFile::decodeName(directory.c_str()) + u'/' + QString::fromLatin1(resources::DataFileName);
    QLockFile lock(platform::InstanceLockPath(dataFile));
    // A grws that runs for hours still holds its lock; only a lock whose
    // process is gone is taken over.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        // Held, or no lock can be made here: either way, leave the files.
        return 0;
    }
    return RemoveCopyLeftovers(directory);
}

} // namespace installer
