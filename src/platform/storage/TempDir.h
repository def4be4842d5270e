#pragma once

#include "platform/storage/Files.h"

namespace sizzlyn {

/// A new empty folder that goes with all that is in it. It is kept in memory where the system allows, so that the
/// syncing in `Files::Write` costs nothing.
class TempDir {
public:
    TempDir();
    ~TempDir() { Files::Remove(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const Files::Path& Path() const { return path; }
    Files::Path operator/(const Files::Path& name) const { return path / name; }

private:
    Files::Path path;
};

}  // namespace sizzlyn
