/*
 * Turns a GUID into a path and then a template, and keeps both until the GUID changes.
 */
#include "frame/KeloTemplateReference.h"

#include "frame/TemplatePathLookup.h"
#include "persistence/VimoSerialization.h"

DESCRIBE(KeloTemplateReference, void, KeloTemplateGUID);

const std::string& KeloTemplateReference::GetPath() const {
  if (!HasValidCache()) {
    cacheGUID_ = KeloTemplateGUID;
    templatePath_.clear();
    template_ = nullptr;
  }
  // An unknown GUID leaves the path empty, so each call looks it up again.
  if (templatePath_.empty()) templatePath_ = TemplatePathLookup::GetPathForGUID(KeloTemplateGUID);
  return templatePath_;
}

Ref<Node> KeloTemplateReference::GetTemplate() const {
  // Must come first: it drops a template that belongs to an earlier GUID.
  const std::string& path = GetPath();
  if (!template_) template_ = VimoSerialization::LoadFromBundle(path);
  return template_;
}
