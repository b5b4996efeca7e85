#pragma once

#include <string>

#include "engine/Engine.h"

/// Names a template by its GUID, and loads it when it is first needed.
struct KeloTemplateReference {
  KeloTemplateReference() = default;
  explicit KeloTemplateReference(std::string guid) : KeloTemplateGUID(std::move(guid)) {}

  std::string KeloTemplateGUID;

  bool HasReference() const { return !KeloTemplateGUID.empty(); }
  /// Empty when the GUID is unknown.
  const std::string& GetPath() const;
  Ref<Node> GetTemplate() const;
  bool HasValidCache() const { return KeloTemplateGUID == cacheGUID_; }

 private:
  mutable std::string cacheGUID_;
  mutable std::string templatePath_;
  mutable Ref<Node> template_;
};
