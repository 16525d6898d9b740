/*
 * Supplies the program's built-in version block and looks up named texts in it.
 */
#include "platform/app/version_info.h"

namespace platform {

ProjectRCVersion::ProjectRCVersion()
    : block_(Block{{"ProductName", "Quentivar Vantorique"},
                   {"ProductVersion", QV_PRODUCT_VERSION},
                   {"FileVersion", QV_PRODUCT_VERSION},
                   {"FileDescription", "Time-series prediction with the ZEK engine"},
                   {"LegalCopyright", "Copyright (C) The Quentivar Vantorique developers"}}) {}

bool ProjectRCVersion::Get(const std::string& name, std::string& out) const {
  // Both a missing block and a missing name give false, and out is written only on success.
  if (!block_) return false;
  const auto found = block_->find(name);
  if (found == block_->end()) return false;
  out = found->second;
  return true;
}

}  // namespace platform
