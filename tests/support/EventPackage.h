#pragma once

#include "support/Zip.h"

#include <vector>

namespace corvana {

/// The files of a server event that starts now and lasts 72 hours.
std::vector<ZipEntry> EventPackage(int version = 1);

} // namespace corvana
