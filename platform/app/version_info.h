#pragma once

#include <map>
#include <optional>
#include <string>

// The version data of a program: named texts of its version block.
namespace platform {

class ProjectRCVersion {
 public:
  using Block = std::map<std::string, std::string>;

  // The program's own block: product name, product and file version, legal notice.
  ProjectRCVersion();
  // A given block; none is a program without version data.
  explicit ProjectRCVersion(std::optional<Block> block) : block_(std::move(block)) {}

  // Each gives the value in out and true, or false when there is no block or no such value.
  bool GetProductName(std::string& out) const { return Get("ProductName", out); }
  bool GetProductVersion(std::string& out) const { return Get("ProductVersion", out); }
  bool GetLegalNotice(std::string& out) const { return Get("LegalCopyright", out); }
  bool GetSpecialBuild(std::string& out) const { return Get("SpecialBuild", out); }

 private:
  bool Get(const std::string& name, std::string& out) const;

  std::optional<Block> block_;
};

}  // namespace platform
