/*
 * On creation, switches its node off unless `keepEnabledOn` is `Android`, which is the default.
 */
#include "frame/DisableBasedOnPlatform.h"

DESCRIBE(DisableBasedOnPlatform, Behaviour, keepEnabledOn);
DESCRIBE_ENUM(DisableBasedOnPlatform::Platform, Android, iOS);

void DisableBasedOnPlatform::OnCreate() {
  if (keepEnabledOn != Platform::Android) node()->SetActive(false);
}
