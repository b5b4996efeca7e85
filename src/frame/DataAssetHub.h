#pragma once

#include "frame/TypedHub.h"

namespace Kelo::Hub {

/// Lists data assets of any kind.
class DataAssetHub : public TypedHub<Asset> {};

}  // namespace Kelo::Hub
